// Test helpers: the real server as a child process on a free loopback port, a private redis-server,
// and colyseus.js clients that collect what they receive.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { Client } from "colyseus.js";
import { freePort } from "../bench/children.js";

export { freePort };

const MAIN = new URL("../src/main.js", import.meta.url).pathname;
const WAIT_MS = 10_000;

// Resolves once `predicate()` holds, polling; fails after a generous wait so a hang shows as an error.
export async function until(predicate, what) {
  const deadline = Date.now() + WAIT_MS;
  while (!(await predicate())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 10));
  }
}

// Every process a test starts, killed when the test file's process ends, so that a failed test
// never leaves a server behind that keeps the runner waiting.
const children = new Set();
process.on("exit", () => {
  for (const child of children) child.kill("SIGKILL");
});

function startChild(command, args, readyLine) {
  const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
  children.add(child);
  child.on("exit", () => children.delete(child));
  const lines = [];
  let buffered = "";
  child.stdout.setEncoding("utf8");
  child.stdout.on("data", (chunk) => {
    buffered += chunk;
    const parts = buffered.split("\n");
    buffered = parts.pop();
    lines.push(...parts);
  });
  child.stderr.setEncoding("utf8");
  const errors = [];
  child.stderr.on("data", (chunk) => {
    errors.push(chunk);
    process.stderr.write(chunk);
  });
  const ready = until(() => lines.some((l) => readyLine.test(l)) || child.exitCode !== null, `${command} to start`)
    .then(() => {
      if (child.exitCode !== null) throw new Error(`${command} exited with ${child.exitCode}`);
    });
  return { child, lines, errors, ready };
}

// Tests run many clients from one address: the per-address limits are wide unless `args` set them.
const WIDE_GUARD = ["--address-connections", "1000", "--matchmake-rate", "100000"];

// The room server with `args`; `lines` holds its output so far.
export async function startServer(args = []) {
  const port = await freePort();
  const { child, lines, errors, ready } = startChild(process.execPath, [MAIN, "--port", String(port), ...WIDE_GUARD, ...args],
    /^room server listening on /);
  await ready;
  return {
    lines,
    errors, // what it wrote to standard error, in chunks
    child,
    port,
    client: () => new Client(`ws://127.0.0.1:${port}`),
    // A seat reserved over HTTP only, its socket opened later with consumeSeatReservation.
    reserve: async (method, name, options = {}) => (await fetch(`http://127.0.0.1:${port}/matchmake/${method}/${name}`, {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(options),
    })).json(),
    http: `http://127.0.0.1:${port}`,
    health: async () => (await fetch(`http://127.0.0.1:${port}/health`)).json(),
    stop: () => stopChild(child, "SIGTERM"),
  };
}

// A redis-server, on `port` when it is started again where one was.
export async function startRedis(port = undefined) {
  port ??= await freePort();
  const { child, ready } = startChild("redis-server",
    ["--port", String(port), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"], /Ready to accept/);
  await ready;
  return { url: `redis://127.0.0.1:${port}`, port, stop: () => stopChild(child, "SIGTERM") };
}

// The exit code of `child` once it has exited by itself; fails after the generous wait.
export async function exitOf(child) {
  await until(() => child.exitCode !== null || child.signalCode !== null, "the process to exit");
  return child.exitCode;
}

export async function stopChild(child, signal) {
  if (child.exitCode !== null || child.signalCode !== null) return child.exitCode;
  child.kill(signal);
  const [code] = await once(child, "exit");
  return code;
}

// Records every message and the leave code of a joined colyseus.js room.
export function track(room) {
  const got = [];
  room.onMessage("*", (type, message) => got.push({ type, message }));
  let leaveCode;
  room.onLeave((code) => (leaveCode = code));
  return {
    room,
    got,
    left: async () => {
      await until(() => leaveCode !== undefined, "the leave");
      return leaveCode;
    },
    of: (type) => got.filter((g) => g.type === type).map((g) => g.message),
    waitFor: async (type, count = 1) => {
      await until(() => got.filter((g) => g.type === type).length >= count, `${count} "${type}"`);
      return got.filter((g) => g.type === type).map((g) => g.message);
    },
  };
}

// The error a matchmaking call fails with.
export async function failure(promise) {
  try {
    await promise;
  } catch (e) {
    return { code: e.code, message: e.message };
  }
  throw new Error("expected the call to fail");
}
