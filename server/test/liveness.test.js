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

test("the readiness answer is a GET of /health only; anything else is not found", async () => {
  const health = await fetch(`${server.http}/health`);
  assert.equal(health.status, 200);
  assert.equal(health.headers.get("content-type"), "application/json");
  assert.deepEqual(Object.keys(await health.json()), ["status", "dropped"]);
  assert.equal((await server.health()).status, "ok");
  for (const [method, path] of [["POST", "/health"], ["GET", "/health/"], ["GET", "/"], ["GET", "/index.html"]]) {
    const answer = await fetch(`${server.http}${path}`, { method });
    assert.equal(answer.status, 404, `${method} ${path}`);
  }
});
