import { test } from "node:test";
import assert from "node:assert/strict";
import { pack } from "@colyseus/msgpackr";
import { isAcceptableFrame, isLeaveFrame } from "../src/frames.js";

const JOIN_ACK = 0x0a;
const LEAVE = 0x0c;
const ROOM_DATA = 0x0d;
// The shortest and the longest type a fixstr holds.
const TYPES = new Set(["c", "call", "t".repeat(31)]);

const frame = (...parts) => Buffer.concat(parts.map((p) => (Buffer.isBuffer(p) ? p : Buffer.from(p))));
const typeOf = (text) => frame([0xa0 + text.length], Buffer.from(text, "latin1"));

test("a frame reaches Colyseus only as the join ack or data of a known type whose payload decodes", () => {
  const cases = [
    ["the join ack", frame([JOIN_ACK]), true],
    ["the join ack with more after it", frame([JOIN_ACK], typeOf("call")), false],
    ["data without a payload", frame([ROOM_DATA], typeOf("call")), true],
    ["data with a payload", frame([ROOM_DATA], typeOf("call"), pack({ m: "MakeMeTurn", t: "other", a: [] })), true],
    ["a one-letter type", frame([ROOM_DATA], typeOf("c")), true],
    ["a type of 31 letters", frame([ROOM_DATA], typeOf("t".repeat(31))), true],
    ["data of nothing", frame([ROOM_DATA]), false],
    ["an empty type", frame([ROOM_DATA, 0xa0]), false],
    ["an unknown type", frame([ROOM_DATA], typeOf("load")), false],
    ["a type cut short", frame([ROOM_DATA, 0xa2], "c"), false],
    ["a type that is no fixstr but ends like one", frame([ROOM_DATA, 0xe1], "c"), false],
    ["a type that is a map but ends like a fixstr", frame([ROOM_DATA, 0x81], "c"), false],
    ["a type that is nil", frame([ROOM_DATA, 0xc0]), false],
    ["a payload cut short", frame([ROOM_DATA], typeOf("call"), [0x92, 0x01]), false],
    ["a known type under another code", frame([0x0e], typeOf("call")), false],
    ["a leave", frame([LEAVE]), false],
  ];
  for (const [what, buffer, acceptable] of cases) assert.equal(isAcceptableFrame(buffer, TYPES), acceptable, what);
});

test("a leave is the leave code alone", () => {
  const cases = [[frame([LEAVE]), true], [frame([LEAVE, 0x00]), false], [frame([ROOM_DATA]), false]];
  for (const [buffer, leave] of cases) assert.equal(isLeaveFrame(buffer), leave, buffer.toString("hex"));
});
