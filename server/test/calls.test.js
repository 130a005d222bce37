import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { callChecker, isEmpty, screenLoadChecker } from "../src/calls.js";
import { readSettingsFile } from "../src/settings.js";

const check = callChecker(readSettingsFile("remote-calls.json"));
const entry = (fields) => ({ name: "Call", target: "other", args: [{ type: "int", min: 0, max: 1 }], ...fields });

describe("the table of remote calls", () => {
  test("a table with a bad entry is refused, naming the entry", () => {
    const bad = [
      ["a name that is no text", [entry({ name: 7 })]],
      ["an unknown target", [entry({ target: "host" })]],
      ["arguments that are no list", [entry({ args: { min: 0, max: 1 } })]],
      ["a bound that is no integer", [entry({ args: [{ min: 0.5, max: 1 }] })]],
      ["a missing bound", [entry({ args: [{ min: 0 }] })]],
      ["a bound past the safe integers", [entry({ args: [{ min: 0, max: 2 ** 53 }] })]],
      ["a range upside down", [entry({ args: [{ min: 2, max: 1 }] })]],
      ["a bad second argument", [entry({ args: [{ min: 0, max: 1 }, { min: 3, max: 2 }] })]],
      ["a name twice", [entry({}), entry({ target: "all" })]],
    ];
    for (const [what, calls] of bad) {
      assert.throws(() => callChecker({ calls }), /bad entry in the remote-call table: (7|"Call")/, what);
    }
  });

  test("a range of one value is a range", () => {
    const one = callChecker({ calls: [entry({ args: [{ min: 4, max: 4 }] })] });
    assert.deepEqual(one({ m: "Call", t: "other", a: [4] }), { m: "Call", t: "other", a: [4] });
    assert.equal(one({ m: "Call", t: "other", a: [3] }), null);
  });
});

describe("a received call", () => {
  test("is taken when its shape, target, arity and every argument fit the table", () => {
    const valid = [
      { m: "ClickBoard", t: "all", a: [0] },
      { m: "ClickBoard", t: "all", a: [23] },
      { m: "MoveBlock", t: "all", a: [0, 23] },
      { m: "SetBlockColor", t: "other", a: [1] },
      { m: "SetOpponentWinCount", t: "other", a: [2147483647] },
      { m: "MakeMeTurn", t: "other", a: [] },
    ];
    for (const call of valid) assert.deepEqual(check(call), call, JSON.stringify(call));
  });

  test("is refused for any other shape", () => {
    const refused = [
      null, undefined, "ClickBoard", 3, [], [{ m: "MakeMeTurn", t: "other", a: [] }],
      Object.assign(Object.create(null), { m: "MakeMeTurn", t: "other", a: [] }),
      { m: "MakeMeTurn", t: "other" }, // a key missing
      { m: "MakeMeTurn", t: "other", a: [], x: 1 }, // one too many
      { m: "MakeMeTurn", t: "other", b: [] }, // as many keys, one of them wrong
      { m: 7, t: "other", a: [] },
      { m: "constructor", t: "other", a: [] },
      { m: "MakeMeTurn", t: "all", a: [] },
      { m: "ClickBoard", t: "all", a: { 0: 1, length: 1 } },
      { m: "MoveBlock", t: "all", a: [1] },
      { m: "MoveBlock", t: "all", a: [1, 24] }, // the second argument out of range
      { m: "MoveBlock", t: "all", a: [-1, 2] },
      { m: "ClickBoard", t: "all", a: ["1"] },
      { m: "ClickBoard", t: "all", a: [true] },
    ];
    for (const payload of refused) assert.equal(check(payload), null, String(JSON.stringify(payload)));
  });
});

test("a screen load names one of the table's game screens and nothing else", () => {
  const isScreenLoad = screenLoadChecker(readSettingsFile("remote-calls.json"));
  const cases = [
    [{ screen: "PlayScene" }, true],
    [{ screen: "AppNameScene" }, false], // a screen, but no game's
    [{ screen: "NoSuchScene" }, false],
    [{ screen: "A" }, false],
    [{ screen: "" }, false],
    [{ screen: "Play Scene" }, false],
    [{ screen: "../PlayScene" }, false],
    [{ screen: "constructor" }, false],
    [{ screen: ["PlayScene"] }, false], // a list reads as its text
    [{ screen: "PlayScene", n: 1 }, false],
    [{ scene: "PlayScene" }, false],
    [Object.assign(Object.create(null), { screen: "PlayScene" }), false],
    [["PlayScene"], false],
    [null, false],
  ];
  for (const [payload, taken] of cases) assert.equal(isScreenLoad(payload), taken, String(JSON.stringify(payload)));
  // A table that lists no screens lets none through.
  assert.equal(screenLoadChecker({ calls: [] })({ screen: "PlayScene" }), false);
});

test("a close carries nothing", () => {
  const cases = [[undefined, true], [null, true], [{}, true], [{ now: true }, false], [[], false], [0, false], ["", false]];
  for (const [payload, empty] of cases) assert.equal(isEmpty(payload), empty, String(JSON.stringify(payload)));
});
