import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { once } from "node:events";
import net from "node:net";
import { DEFAULT_GUARD, DEFAULT_LIMITS, DEFAULT_TIMING, parseSettings, USAGE } from "../src/settings.js";

const online = { server: "ws://127.0.0.1:2567" };

test("the game's online settings give the address; options override it", () => {
  const cases = [
    [[], { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING, guard: DEFAULT_GUARD }],
    [["--port", "3001", "--redis", "redis://127.0.0.1:6390"],
      { host: "127.0.0.1", port: 3001, redis: "redis://127.0.0.1:6390", limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING, guard: DEFAULT_GUARD }],
    [["--rate-limit", "5", "--drop-limit", "9"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: { ...DEFAULT_LIMITS, maxRate: 5, maxDrops: 9 }, timing: DEFAULT_TIMING, guard: DEFAULT_GUARD }],
    [["--ping-interval", "250"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: { ...DEFAULT_TIMING, pingMs: 250 }, guard: DEFAULT_GUARD }],
    [["--reconnect-window", "3"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: { ...DEFAULT_TIMING, reconnectSeconds: 3 }, guard: DEFAULT_GUARD }],
    [["--shutdown-timeout", "2"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: { ...DEFAULT_TIMING, shutdownSeconds: 2 }, guard: DEFAULT_GUARD }],
    [["--address-connections", "4", "--matchmake-rate", "7"], { host: "127.0.0.1", port: 2567, redis: undefined,
      limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING, guard: { ...DEFAULT_GUARD, connectionsPerAddress: 4, matchmakePerMinute: 7 } }],
  ];
  for (const [argv, expected] of cases) assert.deepEqual(parseSettings(argv, online), expected, argv.join(" "));
  assert.equal(parseSettings(["--port", "65535"], online).port, 65535);
  assert.equal(parseSettings(["--rate-limit", "1"], online).limits.maxRate, 1);
  assert.deepEqual(parseSettings([], { server: "ws://0.0.0.0:4000" }).port, 4000);
  assert.equal(parseSettings(["--web", "src"], online).web, "src");
  assert.deepEqual(parseSettings([]), { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING, guard: DEFAULT_GUARD });
});

test("options it does not understand are refused, saying why", () => {
  const positive = /needs a positive integer/;
  const refused = [[["--port"], positive], [["--port", "0"], positive], [["--port", "65536"], /at most 65535/],
    [["--port", "12ab"], positive], [["--redis", "127.0.0.1"], /redis:\/\/ URL/],
    [["--redis", "http://redis://x"], /redis:\/\/ URL/], [["--redis"], /redis:\/\/ URL/],
    [["--rate-limit", "-3"], positive], [["--drop-limit", "1.5"], positive], [["--ping-interval", "0"], positive],
    [["--ping-interval"], positive], [["--reconnect-window", "-1"], positive], [["--shutdown-timeout", "0"], positive], [["--matchmake-rate", "0"], positive],
    [["--address-connections", "x"], positive], [["--verbose"], /unknown option --verbose/],
    [["2567"], /unknown option 2567/], [["--web"], /folder of the web build/],
    [["--web", "no-such-folder"], /folder of the web build/]];
  for (const [argv, why] of refused) assert.throws(() => parseSettings(argv, online), why, argv.join(" "));
});

test("the usage names every option", () => {
  for (const flag of ["--port", "--redis", "--rate-limit", "--drop-limit", "--web", "--ping-interval", "--reconnect-window",
    "--shutdown-timeout", "--address-connections", "--matchmake-rate"]) {
    assert.match(USAGE, new RegExp(`\\[${flag} `), flag);
  }
});

const main = new URL("../src/main.js", import.meta.url).pathname;
const run = (args) => spawnSync(process.execPath, [main, ...args], { encoding: "utf8", timeout: 30_000 });

test("the server refuses to start on an option it does not understand, saying why and how to ask", () => {
  const refused = run(["--port", "0"]);
  assert.equal(refused.status, 2);
  assert.match(refused.stderr, /^--port needs a positive integer\nusage: node src\/main.js /);
});

test("the server on a port in use says so in one line and exits with 1", async () => {
  const taken = net.createServer().listen(0, "127.0.0.1");
  await once(taken, "listening");
  const { port } = taken.address();
  const refused = run(["--port", String(port)]);
  taken.close();
  assert.equal(refused.status, 1);
  assert.equal(refused.stderr, `room server could not start on 127.0.0.1:${port}: another process is using the port\n`);
});
