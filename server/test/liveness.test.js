import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { startServer, track } from "./helpers.js";

// Pings and beats every 100 ms, so a quiet room shows several in a short wait.
let server;
before(async () => (server = await startServer(["--ping-interval", "100"])));
after(() => server.stop());

test("a quiet room hears a beat at every ping interval, so a page can tell a live link", async () => {
  const host = track(await server.client().joinOrCreate("anyone"));
  const guest = track(await server.client().joinById(host.room.roomId));
  const [atHost, atGuest] = await Promise.all([host.waitFor("beat", 5), guest.waitFor("beat", 5)]);
  assert.ok(atHost.every((b) => b === undefined) && atGuest.every((b) => b === undefined));
  await Promise.all([host.room.leave(), guest.room.leave()]);
});
