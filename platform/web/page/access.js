// The game for a screen reader. Over the canvas stands one element for each thing a tap could
// reach right now, named by the game: the board's points as a grid of rows ("a7, empty"), and
// the buttons. A live region says what the game announces: each move, the instruction line and
// the result. The game tells the page after each frame it shows, and the page asks it again at
// most every 150 ms. A click on an element (a screen reader's activation) goes back to the game
// as a tap on that target, through the same input as a finger's or a key's; the element taking
// the focus moves the game's focus ring there.
"use strict";

const ACCESS_PAUSE_MS = 150;
// The live region keeps the last few lines; older ones have been said.
const SAID_KEPT = 6;
const accessLayer = { timer: 0, shown: "", running: false };

function accessPart(id) { return document.getElementById(id); }

// The game's pixels in the page's CSS pixels, where the canvas stands.
function placeOverCanvas(element, area) {
  const canvas = document.getElementById("canvas");
  const box = canvas.getBoundingClientRect();
  const scale = box.width / canvas.width;
  const [x, y, w, h] = area;
  Object.assign(element.style, {
    left: `${box.left + x * scale}px`, top: `${box.top + y * scale}px`,
    width: `${w * scale}px`, height: `${h * scale}px`,
  });
}

// An element for target `index`: a click taps it in the game.
function tapButton(index) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "target";
  button.addEventListener("click", () => Module._morris_access_tap(Number(button.dataset.index)));
  // The game's focus ring follows the screen reader's focus.
  button.addEventListener("focus", () => Module._morris_access_focus(Number(button.dataset.index)));
  button.dataset.index = index;
  return button;
}

// Elements are kept where they still stand for a target of the same kind and name, so a screen
// reader's focus stays on them as the game goes on.
// The n-th target of a name is the same thing as long as the name stays.
function showTargets(parent, targets, nameOf, wrap) {
  const old = new Map([...parent.querySelectorAll("button.target")].map((b) => [b.dataset.key, b]));
  const kept = [];
  const seen = new Map();
  for (const target of targets) {
    const name = nameOf(target);
    seen.set(name, (seen.get(name) ?? 0) + 1);
    const key = `${name} ${seen.get(name)}`;
    const button = old.get(key) ?? tapButton(target.index);
    old.delete(key);
    button.dataset.key = key;
    button.dataset.index = target.index;
    button.setAttribute("aria-label", target.label);
    placeOverCanvas(button, target.area);
    kept.push(wrap ? wrap(button, target) : button);
  }
  return kept;
}

// Puts `children` into `parent` in this order, moving nothing that is already in its place: an
// element taken out of the page loses the focus, which must stay where the screen reader put it.
function placeChildren(parent, children) {
  const now = [...parent.children];
  if (now.length === children.length && now.every((c, i) => c === children[i])) return;
  parent.replaceChildren(...children);
}

// The board's points in rows from the top, as the screen shows them.
function showBoard(points) {
  const grid = accessPart("access-board");
  const rows = [];
  for (const point of [...points].sort((a, b) => a.area[1] - b.area[1] || a.area[0] - b.area[0])) {
    const row = rows.at(-1);
    if (row && Math.abs(row[0].area[1] - point.area[1]) < 1) row.push(point);
    else rows.push([point]);
  }
  const cells = showTargets(grid, points, () => "point", (button) => {
    if (button.parentElement) return button.parentElement;
    const cell = document.createElement("div");
    cell.setAttribute("role", "gridcell");
    cell.append(button);
    return cell;
  });
  const cellOf = new Map(points.map((p, i) => [p, cells[i]]));
  placeChildren(grid, rows.map((row, i) => {
    const line = grid.children[i] ?? document.createElement("div");
    line.setAttribute("role", "row");
    placeChildren(line, row.map((p) => cellOf.get(p)));
    return line;
  }));
  grid.hidden = points.length === 0;
}

function say(line) {
  const said = accessPart("access-said");
  const p = document.createElement("p");
  p.textContent = line;
  said.append(p);
  while (said.childElementCount > SAID_KEPT) said.firstElementChild.remove();
}

function refreshAccess() {
  accessLayer.timer = 0;
  if (!Module._morris_access) return;
  const state = JSON.parse(Module.ccall("morris_access", "string", [], []));
  if (!state) return;
  for (const line of state.said) say(line);
  const targets = state.targets.map((t, index) => ({ ...t, index }));
  const shown = JSON.stringify(targets);
  if (shown === accessLayer.shown) return;
  accessLayer.shown = shown;
  showBoard(targets.filter((t) => t.board));
  const buttons = accessPart("access-buttons");
  placeChildren(buttons, showTargets(buttons, targets.filter((t) => !t.board), (t) => t.label));
}

function refreshSoon() {
  if (!accessLayer.timer) accessLayer.timer = setTimeout(refreshAccess, ACCESS_PAUSE_MS);
}

// The game calls this after each frame, so the page asks it only once its runtime is running: a
// resize while the game still loads (a slow phone) must not call into it.
Module.frameShown = () => {
  accessLayer.running = true;
  refreshSoon();
};
addEventListener("resize", () => {
  accessLayer.shown = "";
  if (accessLayer.running) refreshSoon();
});
