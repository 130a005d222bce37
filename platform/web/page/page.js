// The page around the game: what it is started with, the loading bar, the back gesture, and
// what the game tells the page (its first frame, lost storage, its end).
"use strict";

// Options a link may set (for automation), as the game's command line takes them.
function gameArguments() {
  const query = new URLSearchParams(location.search);
  const args = ["--data", "/data"];
  // The page comes from the room server, which also hosts the rooms.
  args.push("--server", (location.protocol === "https:" ? "wss://" : "ws://") + location.host);
  if (/^\d+$/.test(query.get("seed") || "")) args.push("--seed", query.get("seed"));
  if (query.get("ads") === "fail") args.push("--ads", "fail");
  if (/^\d+$/.test(query.get("deadlink") || "")) args.push("--dead-link", query.get("deadlink"));
  return args;
}

function shown(id, on) { document.getElementById(id).hidden = !on; }

let gameOver = false;

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: gameArguments(),
  setStatus(text) {
    const m = /\((\d+)\/(\d+)\)/.exec(text || "");
    if (m) document.querySelector("#bar div").style.width = `${(100 * m[1]) / m[2]}%`;
  },
  // The game's frame callback is the first the browser runs after start, so the next one comes
  // after the first frame was drawn.
  postRun: [() => requestAnimationFrame(() => {
    shown("loading", false);
    window.morrisFirstFrame = performance.now();
  })],
  storageLost() { shown("storage", true); },
  gameEnded() {
    gameOver = true;
    shown("ended", true);
  },
};

// The back gesture leaves the page's one history entry; while the game runs it is put back and
// handed to the game as its back key, and once the game has ended it leaves the page.
history.replaceState({ game: "base" }, "");
history.pushState({ game: "open" }, "");
addEventListener("popstate", () => {
  if (gameOver) {
    history.back();
    return;
  }
  history.pushState({ game: "open" }, "");
  if (Module._morris_back_gesture) Module._morris_back_gesture();
});

// Whatever is not stored yet (the consent answer) goes to lasting storage when the page is left.
addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden" && Module.persistStore) Module.persistStore();
});
document.getElementById("canvas").focus();
