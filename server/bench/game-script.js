// The scripted game the benchmark's rooms play: the taps and drags of the online demo script, read
// as the remote calls the game sends for them, so the demo and the benchmark stay the same game.
import { readFileSync } from "node:fs";

export const DEMO_SCRIPT = new URL("../../tools/demo/online-friend.script", import.meta.url);

const STONES_PER_PLAYER = 9;

// Returns {host, actions}: `host` is the device that creates the room (seat 0), each action is
// {seat, m, a}. A tap by the player who just acted is the removal after a mill (turns alternate
// otherwise); any other tap places a stone and a drag moves one.
export function readGame(file = DEMO_SCRIPT) {
  const lines = readFileSync(file, "utf8").split("\n").map((l) => l.replace(/#.*/, "").trim()).filter(Boolean);
  const host = lines.map((l) => /^([A-Z]) click CreateButton$/.exec(l)?.[1]).find(Boolean) ?? "A";
  const actions = [];
  const placed = new Map();
  let last;
  for (const [n, line] of lines.entries()) {
    const move = /^([A-Z]) (tap|drag) (\d+)(?: (\d+))?$/.exec(line);
    if (!move) continue;
    const [, device, kind, p, q] = move;
    const seat = device === host ? 0 : 1;
    const fault = (why) => new Error(`${file.pathname ?? file} line ${n + 1}: ${why}: ${line}`);
    if (kind === "drag") {
      if (q === undefined) throw fault("a drag needs two points");
      if (device === last) throw fault("a move right after the same player's move");
      actions.push({ seat, m: "MoveBlock", a: [Number(p), Number(q)] });
    } else if (device === last) {
      actions.push({ seat, m: "RemoveBlock", a: [Number(p)] });
    } else {
      const count = (placed.get(device) ?? 0) + 1;
      if (count > STONES_PER_PLAYER) throw fault("a tenth stone placed");
      placed.set(device, count);
      actions.push({ seat, m: "ClickBoard", a: [Number(p)] });
    }
    last = device;
  }
  if (actions.length === 0) throw new Error(`no moves in ${file.pathname ?? file}`);
  return { host, actions };
}

const KIND = { ClickBoard: "p", MoveBlock: "v", RemoveBlock: "r" };

// One game-record token, written the way the game writes it: `m` for the reader's own move.
export function token(mine, m, a) {
  return `${mine ? "m" : "o"}-${KIND[m]}-${a.join("-")}`;
}

// The record seat `seat` must end up with.
export function expectedRecord(actions, seat) {
  return actions.map((x) => token(x.seat === seat, x.m, x.a)).join(",");
}

// The other seat's view of the same record.
export function mirrored(record) {
  return record.replace(/(^|,)([mo])-/g, (_, sep, side) => `${sep}${side === "m" ? "o" : "m"}-`);
}
