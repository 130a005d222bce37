import { test } from "node:test";
import assert from "node:assert/strict";
import { exitOf, startRedis, startServer, track, until } from "./helpers.js";

// Players in a full anyone room and alone in a friend room.
async function players(server) {
  const host = track(await server.client().joinOrCreate("anyone"));
  const guest = track(await server.client().joinById(host.room.roomId));
  const alone = track(await server.client().create("friend", { name: "Alone" }));
  await Promise.all([host, guest, alone].map((p) => p.waitFor("seat")));
  return [host, guest, alone];
}

async function assertTold(players) {
  for (const player of players) {
    assert.equal(await player.left(), 4000);
    assert.deepEqual(player.of("shutdown"), [undefined]);
    // The other player's disconnection is part of the shutdown: no "left", so no win.
    assert.deepEqual(player.of("left"), []);
  }
}

// redis: none (one process), up (there all along), gone (stopped after the players came).
const drained = /^room server stopped$/m;
const cut = /^room server stopped after 1 s without finishing its shutdown: Redis did not answer$/m;
const cases = [
  { signal: "SIGTERM", redis: "none", code: 0, said: drained },
  { signal: "SIGINT", redis: "none", code: 0, said: drained },
  { signal: "SIGTERM", redis: "up", code: 0, said: drained },
  { signal: "SIGTERM", redis: "gone", code: 1, said: cut },
  { signal: "SIGINT", redis: "gone", code: 1, said: cut },
];

// Everything the server wrote, both streams.
const output = (server) => `${server.lines.join("\n")}\n${server.errors.join("")}`;

for (const { signal, redis, code, said } of cases) {
  test(`on ${signal} with Redis ${redis}, players are told, rooms close and the server exits with ${code}`, async () => {
    const store = redis === "none" ? undefined : await startRedis();
    // The bound is short only where it is bound to run out.
    const bound = redis === "gone" ? ["--shutdown-timeout", "1"] : [];
    const server = await startServer(store ? ["--redis", store.url, ...bound] : []);
    const told = await players(server);
    if (redis === "gone") await store.stop();

    server.child.kill(signal);
    await assertTold(told);
    assert.equal(await exitOf(server.child), code);
    assert.match(output(server), said);
    // Redis's loss in one line, not ioredis's stack at every reconnection.
    assert.equal(output(server).match(/^room server lost Redis: /gm)?.length ?? 0, redis === "gone" ? 1 : 0);
    assert.doesNotMatch(output(server), /\[ioredis\]/);
    if (redis !== "gone") assert.equal(server.lines.filter((l) => l.startsWith("room disposed ")).length, 2);
    await store?.stop();
  });
}

test("a second signal during a long shutdown stops the server at once", async () => {
  const store = await startRedis();
  const server = await startServer(["--redis", store.url, "--shutdown-timeout", "600"]);
  const told = await players(server);
  await store.stop();

  server.child.kill("SIGTERM");
  await assertTold(told);
  await until(() => server.lines.some((l) => l.startsWith("room server stopping (SIGTERM)")), "the shutdown to begin");
  server.child.kill("SIGTERM");
  assert.equal(await exitOf(server.child), 1);
  assert.match(output(server), /^room server stopped at once on a second SIGTERM, without finishing its shutdown$/m);
});
