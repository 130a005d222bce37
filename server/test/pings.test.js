// The staggered pings on stand-in sockets and a clock that moves only when told.
import assert from "node:assert/strict";
import { EventEmitter } from "node:events";
import { mock, test } from "node:test";
import { staggerPings } from "../src/pings.js";

const INTERVAL = 3000;
const SLOTS = 30;

// A socket that counts its pings and, while `answers`, answers each one as a client would.
class StandInSocket extends EventEmitter {
  constructor(answers = true) {
    super();
    this.answers = answers;
    this.pings = 0;
    this.terminated = false;
    this.pingCount = 0;
  }
  ping() {
    this.pings++;
    if (this.answers) this.pingCount = 0;
  }
  terminate() {
    this.terminated = true;
    this.emit("close");
  }
}

function withServer(run) {
  mock.timers.enable({ apis: ["setInterval"] });
  const wss = new EventEmitter();
  const stop = staggerPings(wss, INTERVAL, 2);
  try {
    run(wss, (socket) => (wss.emit("connection", socket), socket));
  } finally {
    stop();
    mock.timers.reset();
  }
}

test("pings are spread over the interval, every socket once per interval", () => {
  withServer((wss, connect) => {
    const sockets = Array.from({ length: 3 * SLOTS }, () => connect(new StandInSocket()));
    const pingedPerTick = [];
    let before = 0;
    for (let tick = 0; tick < SLOTS; tick++) {
      mock.timers.tick(INTERVAL / SLOTS);
      const total = sockets.reduce((sum, s) => sum + s.pings, 0);
      pingedPerTick.push(total - before);
      before = total;
    }
    assert.deepEqual(pingedPerTick, Array(SLOTS).fill(3));
    assert.ok(sockets.every((s) => s.pings === 1));
  });
});

test("a socket that leaves two pings unanswered is ended; one that answers and one that left are not", () => {
  withServer((wss, connect) => {
    const silent = connect(new StandInSocket(false));
    const answering = connect(new StandInSocket());
    const gone = connect(new StandInSocket());
    gone.emit("close");
    mock.timers.tick(2 * INTERVAL);
    assert.equal(silent.terminated, false);
    mock.timers.tick(INTERVAL);
    assert.equal(silent.terminated, true);
    mock.timers.tick(3 * INTERVAL);
    assert.equal(silent.pings, 2);
    assert.equal(answering.terminated, false);
    assert.equal(answering.pings, 6);
    assert.equal(gone.pings, 0);
  });
});
