// A client that means harm, from loopback: bodies too large or without a length, methods
// matchmaking has no use for, connections that are slow or silent, too many connections or
// requests from one address, frames over the size limit. Each is a few requests, and each wait
// has a bound.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import net from "node:net";
import { startServer, track, until } from "./helpers.js";

const MATCHMAKE = "/matchmake/joinOrCreate/anyone";

// One raw HTTP exchange: what the server answered (its status line) and whether it hung up.
function raw(port, text) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1", () => socket.write(text));
    let reply = "";
    socket.setEncoding("latin1");
    socket.on("data", (chunk) => (reply += chunk));
    socket.on("error", () => {});
    socket.on("close", () => resolve({ status: Number(reply.split(" ")[1] ?? 0), reply }));
  });
}

function request(method, path, headers = {}, body = "") {
  const lines = [`${method} ${path} HTTP/1.1`, "Host: 127.0.0.1", "Connection: close"];
  for (const [k, v] of Object.entries(headers)) lines.push(`${k}: ${v}`);
  return `${lines.join("\r\n")}\r\n\r\n${body}`;
}

// A socket left open; `closed` resolves when the server ends it.
function idleSocket(port, start = "") {
  const socket = net.connect(port, "127.0.0.1", () => start && socket.write(start));
  socket.on("error", () => {});
  socket.resume(); // what the server answers is read and dropped, so its hanging up is seen
  const closed = new Promise((resolve) => socket.on("close", resolve));
  return { socket, closed };
}

// Resolves true if `promise` settles within `ms`, false otherwise: a bound on a hang.
function within(promise, ms) {
  return Promise.race([promise.then(() => true), new Promise((r) => setTimeout(() => r(false), ms))]);
}

describe("requests to matchmaking", () => {
  let server;
  before(async () => (server = await startServer()));
  after(() => server.stop());

  test("a body over the limit, or without a length, is refused before it is read", async () => {
    const cases = [
      ["a length of 256 MiB", { "Content-Type": "application/json", "Content-Length": 256 << 20 }, "{", 413],
      ["a length just over", { "Content-Length": 1025 }, "x".repeat(1025), 413],
      ["a body in chunks", { "Transfer-Encoding": "chunked" }, "2\r\n{}\r\n0\r\n\r\n", 411],
    ];
    for (const [what, headers, body, status] of cases) {
      assert.equal((await raw(server.port, request("POST", MATCHMAKE, headers, body))).status, status, what);
    }
    // A body of exactly the largest length is taken.
    const frame = JSON.stringify({ version: "1", pad: "" });
    const fits = JSON.stringify({ version: "1", pad: "x".repeat(1024 - frame.length) });
    assert.equal(fits.length, 1024);
    const reply = await raw(server.port, request("POST", MATCHMAKE, { "Content-Length": fits.length }, fits));
    assert.equal(reply.status, 200);
    assert.match(reply.reply, /"sessionId"/);
  });

  test("a browser's preflight for matchmaking is answered with what it may send", async () => {
    const preflight = { Origin: "http://127.0.0.1:8080", "Access-Control-Request-Method": "POST" };
    const { status, reply } = await raw(server.port, request("OPTIONS", MATCHMAKE, preflight));
    assert.equal(status, 204);
    assert.match(reply, /Access-Control-Allow-Methods: [^\r]*POST/i);
  });

  test("methods other than POST get 405 and the methods that are allowed", async () => {
    for (const method of ["PUT", "DELETE", "PATCH", "GET"]) {
      const { status, reply } = await raw(server.port, request(method, MATCHMAKE, { "Content-Length": 2 }, "{}"));
      assert.equal(status, 405, method);
      assert.match(reply, /Allow: POST, OPTIONS/i, method);
    }
  });

  test("a connection kept alive for matchmaking is not taken for a silent one", async () => {
    // Three requests 2.5 s apart on one connection: longer from the first than a silent one may wait.
    const socket = net.connect(server.port, "127.0.0.1");
    let replies = "";
    socket.setEncoding("latin1");
    socket.on("data", (chunk) => (replies += chunk));
    socket.on("error", () => {});
    const closed = new Promise((resolve) => socket.on("close", resolve));
    const body = JSON.stringify({ version: "kept alive" });
    const ask = () => socket.write(`POST ${MATCHMAKE} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ${body.length}\r\n\r\n${body}`);
    const answered = (n) => until(() => (replies.match(/HTTP\/1\.1 200/g) ?? []).length >= n, `${n} answers`);
    await new Promise((resolve) => socket.once("connect", resolve));
    for (let n = 1; n <= 3; n++) {
      if (n > 1) await new Promise((resolve) => setTimeout(resolve, 2500));
      ask();
      await answered(n);
    }
    assert.equal(await within(closed, 0), false, "the connection was cut");
    socket.destroy();
  });

  test("a connection that is silent, or sends its header or body slowly, is closed", async () => {
    const cases = [
      ["silent", ""],
      ["half a header", `POST ${MATCHMAKE} HTTP/1.1\r\nHost: 127.0.0.1\r\n`],
      ["half a body", request("POST", MATCHMAKE, { "Content-Length": 100 }, "{\"ver")],
      ["a WebSocket upgrade never finished", "GET /p/r HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"],
    ];
    const sockets = cases.map(([, start]) => idleSocket(server.port, start));
    // The default timeouts are 60 s for a header and 300 s for a request.
    const results = await Promise.all(sockets.map((s) => within(s.closed, 30_000)));
    cases.forEach(([what], i) => assert.ok(results[i], `${what}: still open`));
  });
});

describe("per address", () => {
  test("connections over the allowance are closed at once; the others stay", async () => {
    const server = await startServer(["--address-connections", "4"]);
    try {
      // Silent sockets are closed after 5 s anyway: what shows the allowance is that the fifth
      // goes before any of the four held ones.
      const closedInOrder = [];
      const held = Array.from({ length: 4 }, () => idleSocket(server.port));
      held.forEach((h, i) => h.closed.then(() => closedInOrder.push(`held ${i}`)));
      await Promise.all(held.map((h) => new Promise((r) => h.socket.once("connect", r))));
      const extra = idleSocket(server.port);
      extra.closed.then(() => closedInOrder.push("fifth"));
      assert.ok(await within(extra.closed, 10_000), "the fifth connection is still open");
      assert.deepEqual(closedInOrder, ["fifth"]);
      held[0].socket.destroy();
      await held[0].closed;
      // Once one is gone, another may come.
      await until(async () => (await raw(server.port, request("GET", "/health"))).status === 200, "a free place");
      held.slice(1).forEach((h) => h.socket.destroy());
    } finally {
      await server.stop();
    }
  });

  test("matchmaking requests over the rate get 429, so names cannot be guessed quickly", async () => {
    const server = await startServer(["--matchmake-rate", "5"]);
    try {
      const guesses = ["oak", "elm", "ash", "yew", "fir", "oak", "elm"];
      const statuses = [];
      for (const name of guesses) {
        const id = Buffer.from(name).toString("base64url");
        const body = JSON.stringify({ version: "1" });
        const path = `/matchmake/joinById/${id}`;
        statuses.push((await raw(server.port, request("POST", path, { "Content-Length": body.length }, body))).status);
      }
      assert.deepEqual(statuses, [200, 200, 200, 200, 200, 429, 429]);
      const body = JSON.stringify({ version: "1" });
      const { reply } = await raw(server.port, request("POST", MATCHMAKE, { "Content-Length": body.length }, body));
      assert.match(reply, /Retry-After: 60\r\n/i, "a refused one says when to try again");
    } finally {
      await server.stop();
    }
  });

  test("a device coming back after a drop is let in even when its address is over the rate", async () => {
    const server = await startServer(["--matchmake-rate", "2", "--reconnect-window", "20"]);
    try {
      const host = track(await server.client().joinOrCreate("anyone", { version: "rate" }));
      const guest = track(await server.client().joinById(host.room.roomId));
      await Promise.all([host.waitFor("entered"), guest.waitFor("entered")]);
      await assert.rejects(server.client().joinOrCreate("anyone", { version: "rate" }), "a third seat");
      const token = guest.room.reconnectionToken;
      guest.room.connection.transport.ws.terminate();
      await host.waitFor("away");
      const back = track(await server.client().reconnect(token));
      assert.deepEqual(await host.waitFor("back"), [{ seat: 1 }]);
      await Promise.all([host.room.leave(), back.room.leave()]);
    } finally {
      await server.stop();
    }
  });
});

describe("frames", () => {
  let server;
  before(async () => (server = await startServer()));
  after(() => server.stop());

  test("a frame over the size limit is logged in one line, without a stack", async () => {
    const player = track(await server.client().joinOrCreate("anyone"));
    await player.waitFor("seat");
    player.room.connection.send(new Uint8Array(5000).fill(0x0d));
    await player.left();
    await until(() => server.lines.some((l) => l.startsWith("socket error ")), "the line");
    const line = server.lines.find((l) => l.startsWith("socket error "));
    assert.match(line, /^socket error address=\S+ reason="Max payload size exceeded"$/);
    assert.ok(!server.errors.join("").includes("    at "), "a stack was printed");
  });
});
