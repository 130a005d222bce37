import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { failure, startRedis, startServer, stopChild, track, until } from "./helpers.js";

let redis, a, b;
before(async () => {
  redis = await startRedis();
  [a, b] = await Promise.all([startServer(["--redis", redis.url]), startServer(["--redis", redis.url])]);
});
after(async () => {
  await Promise.all([a.stop(), b.stop()]);
  await redis.stop();
});

// Who created a room where, from the "created" lines of both processes.
const createdOn = (id) => [a, b].filter((s) => s.lines.some((l) => l.startsWith(`room created id=${id} `)));

test("players connected to different processes meet in anyone rooms", async () => {
  for (let round = 0; round < 3; round++) {
    const first = track(await a.client().joinOrCreate("anyone"));
    const second = track(await b.client().joinOrCreate("anyone"));
    assert.equal(second.room.roomId, first.room.roomId);
    assert.equal(createdOn(first.room.roomId).length, 1);
    assert.deepEqual(await first.waitFor("seat"), [{ seat: 0, host: true, window: 20 }]);
    assert.deepEqual(await second.waitFor("seat"), [{ seat: 1, host: false, window: 20 }]);
    second.room.send("call", { m: "RemoveBlock", t: "all", a: [9] });
    assert.deepEqual(await first.waitFor("call"), [{ m: "RemoveBlock", t: "all", a: [9], seat: 1, q: 1 }]);
    assert.deepEqual(await second.waitFor("call"), [{ m: "RemoveBlock", t: "all", a: [9], seat: 1, q: 1 }]);
    await Promise.all([first.room.leave(), second.room.leave()]);
  }
});

test("a friend room made on one process is joined through the other, and its name is taken on both", async () => {
  const host = track(await a.client().create("friend", { name: "Zwei Häuser" }));
  assert.deepEqual(createdOn(host.room.roomId), [a]);
  for (const server of [a, b]) {
    const taken = await failure(server.client().create("friend", { name: "Zwei Häuser" }));
    assert.deepEqual(taken, { code: 4300, message: "room name already in use" });
  }
  const guest = track(await b.client().joinById(host.room.roomId));
  assert.deepEqual(await guest.waitFor("seat"), [{ seat: 1, host: false, window: 20 }]);
  assert.deepEqual(await host.waitFor("entered"), [{ seat: 1 }]);
  await guest.room.leave();
  assert.deepEqual(await host.waitFor("left"), [{ seat: 1 }]);
  await host.room.leave();
  await until(() => a.lines.includes(`room disposed id=${host.room.roomId} dropped=0`), "the room to go");

  const again = track(await b.client().create("friend", { name: "Zwei Häuser" }));
  assert.deepEqual(createdOn(again.room.roomId), [a, b]);
  await again.room.leave();
});

test("a room whose process died is no room: joining it answers 4212", async () => {
  const [doomed, other] = await Promise.all([startServer(["--redis", redis.url]), startServer(["--redis", redis.url])]);
  try {
    const host = track(await doomed.client().create("friend", { name: "Gone" }));
    const id = host.room.roomId;
    await stopChild(doomed.child, "SIGKILL");
    // The first asks the dead process and finds it gone; the second finds its rooms cleared.
    for (const attempt of ["first", "second"]) {
      const reply = await other.reserve("joinById", id);
      assert.equal(reply.code, 4212, `${attempt}: ${JSON.stringify(reply)}`);
    }
  } finally {
    await other.stop();
  }
});

test("a Redis that goes and comes back is a line each in the log, and players meet again after it", async () => {
  let store = await startRedis();
  const server = await startServer(["--redis", store.url]);
  try {
    await store.stop();
    await until(() => server.errors.join("").includes("room server lost Redis: "), "the loss in the log");
    store = await startRedis(store.port);
    await until(() => server.lines.includes("room server has Redis again"), "Redis back in the log");
    const first = track(await server.client().joinOrCreate("anyone"));
    const second = track(await server.client().joinOrCreate("anyone"));
    assert.equal(second.room.roomId, first.room.roomId);
    assert.doesNotMatch(server.errors.join(""), /\[ioredis\]/);
    assert.equal(server.errors.join("").match(/room server lost Redis: /g).length, 1);
    await Promise.all([first.room.leave(), second.room.leave()]);
  } finally {
    await server.stop();
    await store.stop();
  }
});
