import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { failure, startServer, track, until } from "./helpers.js";

let server;
before(async () => (server = await startServer()));
after(() => server.stop());

async function join(method, ...args) {
  return track(await server.client()[method](...args));
}

describe("anyone", () => {
  test("two clients meet with seats 0 and 1, the creator is host, a third gets a new room", async () => {
    const a = await join("joinOrCreate", "anyone");
    const b = await join("joinOrCreate", "anyone");
    assert.equal(b.room.roomId, a.room.roomId);
    assert.deepEqual(await a.waitFor("seat"), [{ seat: 0, host: true, window: 20 }]);
    assert.deepEqual(await b.waitFor("seat"), [{ seat: 1, host: false, window: 20 }]);
    assert.deepEqual(await a.waitFor("entered"), [{ seat: 1 }]);

    const c = await join("joinOrCreate", "anyone");
    assert.notEqual(c.room.roomId, a.room.roomId);
    assert.deepEqual(await c.waitFor("seat"), [{ seat: 0, host: true, window: 20 }]);
    assert.deepEqual(await b.waitFor("entered"), [{ seat: 0 }]);

    const full = await failure(server.client().joinById(a.room.roomId));
    assert.equal(full.code, 4212);
    await Promise.all([a, b, c].map((p) => p.room.leave()));
  });

  test("pairs only players of the same game version", async () => {
    const first = await join("joinOrCreate", "anyone", { version: "v-one" });
    const other = await join("joinOrCreate", "anyone", { version: "v-two" });
    const same = await join("joinOrCreate", "anyone", { version: "v-one" });
    assert.notEqual(other.room.roomId, first.room.roomId);
    assert.equal(same.room.roomId, first.room.roomId);
    await Promise.all([first, other, same].map((p) => p.room.leave()));
  });
});

describe("both seats learn that the room is full", () => {
  for (const first of ["host", "guest"]) {
    test(`when the ${first}'s socket arrives first`, async () => {
      const seats = { host: await server.reserve("joinOrCreate", "anyone", { version: "full-" + first }) };
      seats.guest = await server.reserve("joinById", seats.host.room.roomId);
      const second = first === "host" ? "guest" : "host";
      const players = {};
      players[first] = track(await server.client().consumeSeatReservation(seats[first]));
      await players[first].waitFor("seat");
      players[second] = track(await server.client().consumeSeatReservation(seats[second]));
      assert.deepEqual(await players.host.waitFor("seat"), [{ seat: 0, host: true, window: 20 }]);
      assert.deepEqual(await players.guest.waitFor("seat"), [{ seat: 1, host: false, window: 20 }]);
      assert.deepEqual(await players.host.waitFor("entered"), [{ seat: 1 }]);
      assert.deepEqual(await players.guest.waitFor("entered"), [{ seat: 0 }]);
      await Promise.all([players.host.room.leave(), players.guest.room.leave()]);
    });
  }
});

describe("friend", () => {
  const cases = [
    ["Kitchen", "S2l0Y2hlbg"],
    ["K", "Sw"],
    ["a b?", "YSBiPw"],
    ["Küche 🎲", "S8O8Y2hlIPCfjrI"],
    ["🎲".repeat(16), Buffer.from("🎲".repeat(16)).toString("base64url")],
  ];
  for (const [name, id] of cases) {
    test(`"${name}" becomes room ${id}, joinable by id only, and its name is held while the room lives`, async () => {
      const host = await join("create", "friend", { name });
      assert.equal(host.room.roomId, id);
      assert.match(id, /^[A-Za-z0-9_-]+$/);

      const stranger = await join("joinOrCreate", "anyone");
      assert.notEqual(stranger.room.roomId, id);
      const unnamed = await failure(server.client().join("friend"));
      assert.deepEqual(unnamed, { code: 4211, message: "no rooms found with provided criteria" });

      const taken = await failure(server.client().create("friend", { name }));
      assert.deepEqual(taken, { code: 4300, message: "room name already in use" });

      const guest = await join("joinById", id);
      assert.deepEqual(await host.waitFor("seat"), [{ seat: 0, host: true, window: 20 }]);
      assert.deepEqual(await guest.waitFor("seat"), [{ seat: 1, host: false, window: 20 }]);
      assert.deepEqual(await host.waitFor("entered"), [{ seat: 1 }]);

      await Promise.all([host.room.leave(), guest.room.leave(), stranger.room.leave()]);
      await until(() => server.lines.includes(`room disposed id=${id} dropped=0`), "the room to go");
      const again = await join("create", "friend", { name });
      assert.equal(again.room.roomId, id);
      await again.room.leave();
    });
  }

  test("a missing, empty, over-long or malformed name is refused", async () => {
    const refused = [{}, { name: "" }, { name: "x".repeat(17) }, { name: "🎲".repeat(17) }, { name: 7 },
      { name: ["a"] }, { name: "\ud800" }];
    for (const options of refused) {
      const error = await failure(server.client().create("friend", options));
      assert.equal(error.code, 4301, JSON.stringify(options));
    }
  });

  test("an unknown id is not found and the host's close locks the room", async () => {
    assert.equal((await failure(server.client().joinById("Tm9ib2R5"))).code, 4212);
    const host = await join("create", "friend", { name: "Closed" });
    await host.waitFor("seat");
    host.room.send("close");
    await until(() => server.lines.includes(`room locked id=${host.room.roomId} reason=closed`), "the lock");
    const locked = await failure(server.client().joinById(host.room.roomId));
    assert.equal(locked.code, 4212);
    await host.room.leave();
  });
});
