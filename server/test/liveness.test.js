import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { matchmake, RoomConnection } from "../bench/wire.js";
import { startServer, until } from "./helpers.js";

// Pings and beats every 100 ms, so a quiet room shows several in a short wait.
let server;
before(async () => (server = await startServer(["--ping-interval", "100"])));
after(() => server.stop());

test("a quiet room beats at every ping interval to a page's socket, which never sees the pings, and not to the app's", async () => {
  const sockets = [["a page", "http://127.0.0.1:8080"], ["the app", undefined]];
  const heard = sockets.map(() => []);
  const connections = [];
  for (const [i, [, origin]] of sockets.entries()) {
    const reservation = await matchmake(server.http);
    await new Promise((seated) => connections.push(new RoomConnection(`ws://127.0.0.1:${server.port}`, reservation, {
      onMessage: (type, payload) => (type === "seat" ? seated() : heard[i].push({ type, payload })),
    }, undefined, origin)));
  }
  assert.equal(connections[0].roomId, connections[1].roomId);
  const beats = (i) => heard[i].filter((m) => m.type === "beat");
  await until(() => beats(0).length >= 5, "5 beats at the page");
  assert.ok(beats(0).every((b) => b.payload === undefined));
  assert.deepEqual(beats(1), [], sockets[1][0]);
  await Promise.all(connections.map((c) => c.leave()));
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
