// The remote calls a client may relay, checked against the game's own table of calls.
const TARGETS = new Set(["other", "all"]);

function checkTable(table) {
  const calls = new Map();
  for (const call of table.calls) {
    const argsOk = Array.isArray(call.args) && call.args.every(
      (arg) => Number.isSafeInteger(arg.min) && Number.isSafeInteger(arg.max) && arg.min <= arg.max,
    );
    if (typeof call.name !== "string" || !TARGETS.has(call.target) || !argsOk || calls.has(call.name)) {
      throw new Error(`bad entry in the remote-call table: ${JSON.stringify(call.name)}`);
    }
    calls.set(call.name, call);
  }
  return calls;
}

function isPlainObject(value) {
  return typeof value === "object" && value !== null && Object.getPrototypeOf(value) === Object.prototype;
}

function hasExactKeys(value, keys) {
  const own = Object.keys(value);
  return own.length === keys.length && keys.every((k) => Object.hasOwn(value, k));
}

// Returns check(payload): the call's {m, t, a} when the payload is a valid call, otherwise null.
export function callChecker(table) {
  const calls = checkTable(table);
  return (payload) => {
    if (!isPlainObject(payload) || !hasExactKeys(payload, ["m", "t", "a"])) return null;
    const { m, t, a } = payload;
    const call = typeof m === "string" ? calls.get(m) : undefined;
    if (!call || t !== call.target || !Array.isArray(a) || a.length !== call.args.length) return null;
    const inRange = a.every((v, i) => Number.isInteger(v) && v >= call.args[i].min && v <= call.args[i].max);
    return inRange ? { m, t, a } : null;
  };
}

// Returns check(payload): true when the payload loads one of the table's screens, the only ones a
// host may load on the other device.
export function screenLoadChecker(table) {
  const screens = new Set(Array.isArray(table.screens) ? table.screens : []);
  return (payload) => isPlainObject(payload) && hasExactKeys(payload, ["screen"]) &&
    screens.has(payload.screen);
}

// "close" carries nothing; a client library may still send nil or an empty map.
export function isEmpty(payload) {
  return payload === undefined || payload === null || (isPlainObject(payload) && Object.keys(payload).length === 0);
}
