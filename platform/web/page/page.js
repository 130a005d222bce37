// The page around the game: what it is started with, the loading bar, the back gesture,
// cancelled touches, the offline copy, and what the game tells the page (its first frame, lost
// storage, keeping the screen on, a vibration, its end).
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

// The build's version, stamped into the page by the build: the script, wasm and data of one
// build are asked for under it, so a cache never holds files of two builds under one name.
const BUILD = document.querySelector('meta[name="morris-build"]').content;

let gameOver = false;

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: gameArguments(),
  locateFile: (name) => `${name}?v=${BUILD}`,
  // The game decodes its pictures and sounds itself.
  noImageDecoding: true,
  noAudioDecoding: true,
  setStatus(text) {
    const m = /\((\d+)\/(\d+)\)/.exec(text || "");
    if (m) document.querySelector("#bar div").style.width = `${(100 * m[1]) / m[2]}%`;
  },
  // The game's frame callback is the first the browser runs after start, so the next one comes
  // after the first frame was drawn.
  postRun: [() => requestAnimationFrame(() => {
    shown("loading", false);
    window.morrisFirstFrame = performance.now();
    keepOfflineCopy();
  })],
  storageLost() { shown("storage", true); },
  gameEnded() {
    gameOver = true;
    Module.keepScreenAwake(false);
    shown("ended", true);
  },
  // Where the browser cannot vibrate nothing happens.
  vibrate(milliseconds) { navigator.vibrate?.(milliseconds); },
  keepScreenAwake(on) {
    screenAwake.wanted = on;
    if (on) askScreenAwake();
    else screenAwake.lock?.release();
  },
};

// The screen stays on while the game asks. The browser drops the lock whenever the page is
// hidden, so it is asked for again each time the page is shown.
const screenAwake = { wanted: false, lock: null, asking: false };

async function askScreenAwake() {
  if (!screenAwake.wanted || screenAwake.lock || screenAwake.asking) return;
  if (!navigator.wakeLock || document.visibilityState !== "visible") return;
  screenAwake.asking = true;
  try {
    const lock = await navigator.wakeLock.request("screen");
    lock.addEventListener("release", () => {
      if (screenAwake.lock === lock) screenAwake.lock = null;
    });
    screenAwake.lock = lock;
    if (!screenAwake.wanted) lock.release();
  } catch (error) {
    console.warn(`morris: the screen may turn off: ${error}`);
  } finally {
    screenAwake.asking = false;
  }
}
addEventListener("visibilitychange", askScreenAwake);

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
const canvas = document.getElementById("canvas");
canvas.addEventListener("contextmenu", (event) => event.preventDefault());
// SDL takes a cancelled touch for a lift; the game hears of the cancel first (this listener
// runs before SDL's own on the canvas), so a stone taken from the finger is not dropped.
addEventListener("touchcancel", (event) => {
  for (const touch of event.changedTouches) Module._morris_touch_cancelled?.(touch.identifier);
}, { capture: true, passive: true });
canvas.focus();

// The service worker keeps the page's files for play without a network. It is registered once
// the first frame is shown: it fetches every file of the build again, which would otherwise
// compete with the page's own download and start.
function keepOfflineCopy() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js")
    .catch((error) => console.warn(`morris: no offline copy: ${error}`));
}
