// The game's loop sleeps while it waits (Module.gameSleeps, called by the game with the time
// until its next timer, or -1 to wait for input): the browser then calls it no more until input
// of any kind (a click of the screen reader's elements too), a resize, the page coming back, or
// the timer.
let gameAsleep = false;
let gameAlarm = 0;

function wakeGame() {
  if (!gameAsleep) return;
  gameAsleep = false;
  clearTimeout(gameAlarm);
  Browser.mainLoop.resume();
}

Module.gameSleeps = (milliseconds) => {
  gameAsleep = true;
  if (milliseconds >= 0) gameAlarm = setTimeout(wakeGame, milliseconds);
};

for (const type of ["pointerdown", "pointermove", "pointerup", "touchstart", "touchmove",
  "touchend", "touchcancel", "click", "mousedown", "mousemove", "mouseup", "keydown", "keyup", "wheel",
  "resize", "focus", "visibilitychange", "popstate"]) {
  addEventListener(type, wakeGame, { capture: true, passive: true });
}
