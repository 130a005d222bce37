import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { startServer, track, until } from "./helpers.js";

const MESSAGES = 100_000;
const SEED = 20261223;

// mulberry32: small, seeded, the same sequence on every run.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Each kind makes a message that is wrong in one way, so every one of them must be dropped.
function malformedMessages(rnd) {
  const int = (lo, hi) => lo + Math.floor(rnd() * (hi - lo + 1));
  const pick = (list) => list[int(0, list.length - 1)];
  const word = () => Array.from({ length: int(1, 12) }, () => String.fromCharCode(int(33, 126))).join("");
  const anything = () => pick([null, true, 1.5, -7, word(), [int(0, 9)], { [word()]: int(0, 9) }, undefined]);
  const kinds = [
    () => ["call", { m: `${pick(["Click", "Move", "X"])}${word()}`, t: "other", a: [] }],
    () => ["call", { m: pick(["ClickBoard", "MoveBlock", "RemoveBlock"]), t: "other", a: [int(0, 23), int(0, 23)].slice(0, int(1, 2)) }],
    () => ["call", { m: "MoveBlock", t: "all", a: Array.from({ length: pick([0, 1, 3, 4]) }, () => int(0, 23)) }],
    () => ["call", { m: "ClickBoard", t: "all", a: [pick([int(24, 1e6), int(-1e6, -1), 0.5 + int(0, 22), `${int(0, 23)}`])] }],
    () => ["call", { m: "SetBlockColor", t: "other", a: [pick([0, 3, 255, -1, null])] }],
    () => ["call", { m: "MakeMeTurn", t: "other", a: [], [word() + "_"]: anything() }],
    () => ["call", pick([word(), int(0, 1e9), [word()], null, undefined, true])],
    () => ["call", { m: "ClickBoard", t: "all", a: [int(0, 23)], pad: "x".repeat(int(520, 3000)) }],
    () => ["load", pick([{ screen: `${word()} ${word()}` }, { screen: "S".repeat(int(33, 60)) }, { screen: int(0, 9) }, word()])],
    () => ["close", pick([{ x: 1 }, int(1, 9), word(), [1]])],
    () => [pick(["chat", "seat", "Call", "", word()]), anything()],
  ];
  const frames = [
    () => Uint8Array.from({ length: int(1, 40) }, (_, i) => (i === 0 ? pick([0x00, 0x0b, 0x0e, 0x11, 0x63, 0xff]) : int(0, 255))),
    () => Uint8Array.from([0x0d, 0xa4, 0x63, 0x61, 0x6c, 0x6c, ...Array.from({ length: int(1, 8) }, () => pick([0xc1, 0xda, 0xdb, 0xc7, 0x92]))]),
    () => Uint8Array.from([0x0d, int(0, 0xa0)]),
  ];
  return Array.from({ length: MESSAGES }, () =>
    rnd() < 0.85 ? { send: pick(kinds)() } : { raw: pick(frames)() });
}

let server;
before(async () => (server = await startServer(["--rate-limit", "1000000", "--drop-limit", "1000000"])));
after(() => server.stop());

test("seeded malformed messages are all dropped and counted while another room plays on", async () => {
  const fuzzer = track(await server.client().joinOrCreate("anyone"));
  await fuzzer.waitFor("seat");
  const host = track(await server.client().create("anyone"));
  const guest = track(await server.client().joinById(host.room.roomId));
  await Promise.all([host.waitFor("seat"), guest.waitFor("seat")]);
  const before = (await server.health()).dropped;

  const play = (async () => {
    for (let i = 0; i < 200; i++) {
      (i % 2 ? guest : host).room.send("call", { m: "ClickBoard", t: "all", a: [i % 24] });
      await new Promise((r) => setImmediate(r));
    }
  })();
  const messages = malformedMessages(random(SEED));
  for (let i = 0; i < messages.length; i++) {
    const { send, raw } = messages[i];
    if (send) fuzzer.room.send(...send);
    else fuzzer.room.connection.send(raw);
    if (i % 1000 === 999) await new Promise((r) => setImmediate(r));
  }
  await play;

  await until(async () => (await server.health()).dropped - before === MESSAGES, "every message to be dropped");
  const [atHost, atGuest] = await Promise.all([host.waitFor("call", 200), guest.waitFor("call", 200)]);
  assert.deepEqual(atHost, atGuest);
  for (const seat of [0, 1]) {
    const sent = Array.from({ length: 100 }, (_, k) => [(2 * k + seat) % 24]);
    assert.deepEqual(atHost.filter((c) => c.seat === seat).map((c) => c.a), sent);
  }
  assert.deepEqual(fuzzer.of("call"), []);

  const fuzzRoom = fuzzer.room.roomId;
  await Promise.all([fuzzer.room.leave(), host.room.leave(), guest.room.leave()]);
  await until(() => server.lines.includes(`room disposed id=${fuzzRoom} dropped=${MESSAGES}`), "the room's count");
  assert.ok(server.lines.includes(`room disposed id=${host.room.roomId} dropped=0`));
});
