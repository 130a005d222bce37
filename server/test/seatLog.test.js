import { test } from "node:test";
import assert from "node:assert/strict";
import { SeatLog } from "../src/SeatLog.js";

// A log of three, holding calls numbered 1..`count`.
function logOf(count) {
  const log = new SeatLog(3);
  for (let i = 1; i <= count; i++) log.add("call", { a: [i] });
  return log;
}
const numbers = (missed) => missed?.map((e) => e.payload.q);

test("a device back is sent what it missed, nothing when it has all, and nothing whole once some fell out", () => {
  const cases = [
    ["full to its limit, from the start", 3, 0, [1, 2, 3]],
    ["past its limit, from the oldest kept", 5, 2, [3, 4, 5]],
    ["past its limit, from before the oldest kept", 5, 1, undefined],
    ["from the start, long gone", 5, 0, undefined],
    ["has everything", 5, 5, []],
    ["says it has more than was sent", 5, 6, []],
  ];
  for (const [what, count, applied, missed] of cases) {
    assert.deepEqual(numbers(logOf(count).since(applied)), missed, what);
  }
  assert.deepEqual(logOf(1).since(0), [{ type: "call", payload: { a: [1], q: 1 } }]);
});
