import { test } from "node:test";
import assert from "node:assert/strict";
import { startServer, stopChild, track, until } from "./helpers.js";

for (const signal of ["SIGTERM", "SIGINT"]) {
  test(`on ${signal} connected players are told, rooms close and the server exits cleanly`, async () => {
    const server = await startServer();
    const host = track(await server.client().joinOrCreate("anyone"));
    const guest = track(await server.client().joinById(host.room.roomId));
    const alone = track(await server.client().create("friend", { name: "Alone" }));
    await Promise.all([host, guest, alone].map((p) => p.waitFor("seat")));

    assert.equal(await stopChild(server.child, signal), 0);
    for (const player of [host, guest, alone]) {
      assert.equal(await player.left(), 4000);
      assert.deepEqual(player.of("shutdown"), [undefined]);
      // The other player's disconnection is part of the shutdown: no "left", so no win.
      assert.deepEqual(player.of("left"), []);
    }
    await until(() => server.lines.filter((l) => l.startsWith("room disposed ")).length === 2, "both rooms");
  });
}
