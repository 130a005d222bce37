import { test } from "node:test";
import assert from "node:assert/strict";
import { DEFAULT_LIMITS, DEFAULT_TIMING, parseSettings } from "../src/settings.js";

const online = { server: "ws://127.0.0.1:2567" };

test("the game's online settings give the address; options override it", () => {
  const cases = [
    [[], { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING }],
    [["--port", "3001", "--redis", "redis://127.0.0.1:6390"],
      { host: "127.0.0.1", port: 3001, redis: "redis://127.0.0.1:6390", limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING }],
    [["--rate-limit", "5", "--drop-limit", "9"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: { ...DEFAULT_LIMITS, maxRate: 5, maxDrops: 9 }, timing: DEFAULT_TIMING }],
    [["--ping-interval", "250"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: { ...DEFAULT_TIMING, pingMs: 250 } }],
    [["--reconnect-window", "3"],
      { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: { ...DEFAULT_TIMING, reconnectSeconds: 3 } }],
  ];
  for (const [argv, expected] of cases) assert.deepEqual(parseSettings(argv, online), expected, argv.join(" "));
  assert.deepEqual(parseSettings([], { server: "ws://0.0.0.0:4000" }).port, 4000);
  assert.equal(parseSettings(["--web", "src"], online).web, "src");
  assert.deepEqual(parseSettings([]), { host: "127.0.0.1", port: 2567, redis: undefined, limits: DEFAULT_LIMITS, timing: DEFAULT_TIMING });
});

test("options it does not understand are refused", () => {
  const refused = [["--port"], ["--port", "0"], ["--port", "70000"], ["--port", "12ab"], ["--redis", "127.0.0.1"],
    ["--rate-limit", "-3"], ["--drop-limit", "1.5"], ["--ping-interval", "0"], ["--ping-interval"], ["--reconnect-window", "-1"], ["--verbose"], ["2567"], ["--web"],
    ["--web", "no-such-folder"]];
  for (const argv of refused) assert.throws(() => parseSettings(argv, online), Error, argv.join(" "));
});
