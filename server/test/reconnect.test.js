import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { startServer, track, until } from "./helpers.js";

// A short reconnection window, so a window running out is seen quickly.
let server;
before(async () => (server = await startServer(["--reconnect-window", "2"])));
after(() => server.stop());

async function pair() {
  const host = track(await server.client().joinOrCreate("anyone", { version: "reconnect" }));
  const guest = track(await server.client().joinById(host.room.roomId));
  await Promise.all([host.waitFor("entered"), guest.waitFor("entered")]);
  return { host, guest, id: host.room.roomId };
}

const cut = (player) => player.room.connection.transport.ws.terminate();
const call = (player, c, a) => player.room.send("call", { m: "ClickBoard", t: "all", a: [a], c });

describe("a dropped link", () => {
  test("keeps its seat; back in time, the device gets what it missed and its resent calls count once", async () => {
    const { host, guest, id } = await pair();
    call(guest, 1, 1);
    await host.waitFor("call");
    const token = guest.room.reconnectionToken;
    cut(guest);
    assert.deepEqual(await host.waitFor("away"), [{ seat: 1, seconds: 2 }]);
    call(host, 1, 2);
    host.room.send("call", { m: "SetBlockColor", t: "other", a: [1] });
    await host.waitFor("call", 2);
    const back = track(await server.client().reconnect(token));
    assert.deepEqual(await host.waitFor("back"), [{ seat: 1 }]);
    // The guest had applied its own call (q 1); it also sends again its call 1 and a new one.
    back.room.send("resume", { q: 1 });
    const resumed = await back.waitFor("resumed");
    assert.deepEqual(resumed, [{ c: 1 }]);
    assert.deepEqual(back.of("call"), [
      { m: "ClickBoard", t: "all", a: [2], seat: 0, q: 2 },
      { m: "SetBlockColor", t: "other", a: [1], seat: 0, q: 3 },
    ]);
    call(back, 1, 1);
    call(back, 2, 3);
    await back.waitFor("call", 3);
    assert.deepEqual(host.of("call").map((c) => c.a[0]), [1, 2, 3]);
    assert.deepEqual(back.of("left"), []);
    assert.ok(server.lines.includes(`room back id=${id} seat=1`));
    await Promise.all([host.room.leave(), back.room.leave()]);
  });

  test("not back within the window, the device's seat is given up and the other told", async () => {
    const { host, guest, id } = await pair();
    const token = guest.room.reconnectionToken;
    cut(guest);
    await host.waitFor("away");
    assert.deepEqual(await host.waitFor("left"), [{ seat: 1 }]);
    assert.ok(server.lines.includes(`room left id=${id} seat=1 consented=false`));
    await assert.rejects(server.client().reconnect(token));
    await host.room.leave();
  });

  test("a device back after the other left hears that it left", async () => {
    const { host, guest } = await pair();
    const token = guest.room.reconnectionToken;
    cut(guest);
    await host.waitFor("away");
    await host.room.leave();
    const back = track(await server.client().reconnect(token));
    back.room.send("resume", { q: 0 });
    assert.deepEqual(await back.waitFor("left"), [{ seat: 0 }]);
    await back.room.leave();
  });

  test("with both links dropped, the first back hears nothing of the other, which is still away", async () => {
    const { host, guest, id } = await pair();
    const tokens = [host.room.reconnectionToken, guest.room.reconnectionToken];
    cut(host);
    cut(guest);
    await until(() => server.lines.filter((l) => l.startsWith(`room away id=${id} `)).length === 2, "both away");
    const guestBack = track(await server.client().reconnect(tokens[1]));
    guestBack.room.send("resume", { q: 0 });
    await guestBack.waitFor("resumed");
    const hostBack = track(await server.client().reconnect(tokens[0]));
    assert.deepEqual(await guestBack.waitFor("back"), [{ seat: 0 }]);
    assert.deepEqual(guestBack.of("left"), []);
    await Promise.all([hostBack.room.leave(), guestBack.room.leave()]);
  });

  test("in a room not yet full, a drop is a leave at once", async () => {
    const alone = track(await server.client().joinOrCreate("anyone", { version: "alone" }));
    const id = alone.room.roomId;
    await alone.waitFor("seat");
    cut(alone);
    await until(() => server.lines.includes(`room left id=${id} seat=0 consented=false`), "the leave");
    assert.ok(!server.lines.some((l) => l.startsWith(`room away id=${id}`)));
  });
});
