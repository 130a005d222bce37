// The per-client limits at their exact boundaries and one past them, on a clock the test holds,
// and the drop limit through the real server: the last allowed garbage frame keeps the client,
// the next one disconnects it.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { ClientLimits } from "../src/limits.js";
import { startServer, track, until } from "./helpers.js";

const LIMITS = { maxBytes: 512, maxRate: 30, maxDrops: 5 };

test("frames fit up to the byte limit, and not one byte more", () => {
  for (const [size, admitted] of [[0, true], [511, true], [512, true], [513, false], [1024, false]]) {
    assert.equal(new ClientLimits(LIMITS).admits(size, 0), admitted, `${size} bytes`);
  }
});

test("a second lets the rate limit's frames through and drops the next; the next second starts afresh", () => {
  // [ms of each frame after the first, frames at that moment, how many of those pass]
  const cases = [
    ["all at once", [[0, 30, 30], [0, 1, 0]]],
    ["to the last millisecond of the second", [[0, 29, 29], [999, 2, 1]]],
    ["a new second", [[0, 30, 30], [1000, 30, 30], [1000, 1, 0]]],
    ["spread over the second", [[0, 10, 10], [500, 20, 20], [998, 1, 0], [1499, 1, 1]]],
  ];
  for (const [name, steps] of cases) {
    const limits = new ClientLimits(LIMITS);
    for (const [at, frames, passing] of steps) {
      let passed = 0;
      for (let i = 0; i < frames; i++) if (limits.admits(10, at)) passed++;
      assert.equal(passed, passing, `${name}, at ${at} ms`);
    }
  }
});

test("an oversized frame uses up rate as well", () => {
  const limits = new ClientLimits(LIMITS);
  for (let i = 0; i < 30; i++) limits.admits(513, 0);
  assert.equal(limits.admits(10, 0), false);
});

test("the drop limit answers true once, for the drop that takes the client past it", () => {
  const limits = new ClientLimits(LIMITS);
  const answers = Array.from({ length: 8 }, () => limits.drop());
  assert.deepEqual(answers, [false, false, false, false, false, true, false, false]);
});

let server;
before(async () => (server = await startServer(["--drop-limit", "5", "--rate-limit", "1000"])));
after(() => server.stop());

test("the server keeps a client at its drop limit and disconnects it at the next dropped frame", async () => {
  const host = track(await server.client().joinOrCreate("anyone"));
  const guest = track(await server.client().joinById(host.room.roomId));
  await Promise.all([host.waitFor("seat"), guest.waitFor("seat"), host.waitFor("entered")]);
  for (let i = 0; i < 5; i++) guest.room.send("call", { m: "Nope", t: "other", a: [] });
  // The guest's own valid call after its garbage: it still reaches the host.
  guest.room.send("call", { m: "MakeMeTurn", t: "other", a: [] });
  await until(() => host.of("call").some((c) => c.m === "MakeMeTurn"), "the guest's valid call");
  assert.deepEqual(host.of("left"), []);
  guest.room.send("call", { m: "Nope", t: "other", a: [] });
  assert.equal(await guest.left(), 1008);
  assert.deepEqual(await host.waitFor("left"), [{ seat: 1 }]);
  await host.room.leave();
});
