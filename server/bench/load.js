// Load benchmark for the room server: many rooms at once, each playing the demo's whole online
// game turn by turn, against one real server process; then a bare WebSocket echo server with as
// many connections and the same frames, as the floor the relay's round trip can be judged against.
//
//   node bench/load.js [--rooms N] [--batch N] [--seed S] [--spread MS] [--think MS] [--drop-share PERCENT]
//
// --drop-share is the share of players whose link is cut once in mid-game (default 0); each comes
// back after a second or so through the server's reconnection, says what it applied and sends
// again what the server never took, so its game must still end with records that mirror.
//
// --think is how long a player takes over each move once it is its turn (default 250 ms, a quick
// player), so the round trips show latency rather than queueing; --think 0 plays each move as soon
// as the turn order and the rate limit allow, and shows capacity instead.
//
// Prints a short report and one final JSON line; exits 0 when every game completed with matching
// records on both sides, 1 otherwise. Not a test: it asserts nothing about speed.
import WebSocket from "ws";
import { cpuMs, freePort, rssKiB, startNode, stop } from "./children.js";
import { expectedRecord, mirrored, readGame, token } from "./game-script.js";
import { Pacer } from "./pacer.js";
import { encodeMessage, matchmake, reconnect, RoomConnection } from "./wire.js";
import { DEFAULT_LIMITS } from "../src/settings.js";

const USAGE =
  "usage: node bench/load.js [--rooms N] [--batch N] [--seed S] [--spread MS] [--think MS] [--drop-share PERCENT]";
const SERVER_MAIN = new URL("../src/main.js", import.meta.url).pathname;
const ECHO_MAIN = new URL("./echo-server.js", import.meta.url).pathname;
const STALL_MS = 30_000; // no move anywhere for this long: the rest is given up
const JOIN_MS = 30_000;
const RSS_EVERY_MS = 100;
// A third below the server's limit, so delays on the way can't bunch a client's frames over it.
const FRAMES_PER_SECOND = Math.floor((DEFAULT_LIMITS.maxRate * 2) / 3);
const SCREEN = "PlayScene";
const AWAY_MS = [500, 1500]; // how long a cut link stays down
// How long the joined rooms wait before play, for the server's CPU while rooms wait: two ping rounds.
const WAIT_MS = 6000;
const PROCESS_BUDGET_KIB = 1024 * 1024;
// The goals, and the figures before the rooms stopped their state timer and the pings were spread.
const GOALS = { waitingCpuPer1000: 0.5, roomsPerProcess: 50000 };
const BEFORE = { waitingCpuPer1000: 4.7, roomsPerProcess: 25000 };

function parseOptions(argv) {
  const options = { rooms: 1000, batch: 100, seed: 1, spread: 1000, think: 250, dropShare: 0 };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i]?.replace(/^--/, "").replace(/-(.)/g, (_, c) => c.toUpperCase());
    const value = Number(argv[i + 1]);
    if (!Object.hasOwn(options, key) || !Number.isSafeInteger(value) || value < (["spread", "think", "dropShare"].includes(key) ? 0 : 1) ||
      (key === "dropShare" && value > 100)) {
      console.error(USAGE);
      process.exit(2);
    }
    options[key] = value;
  }
  return options;
}

// A small seeded generator (xorshift32), so win counts and start offsets repeat from run to run.
function seeded(seed) {
  let s = seed >>> 0 || 1;
  return () => {
    s ^= s << 13;
    s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5;
    s >>>= 0;
    return s / 4294967296;
  };
}

function percentile(sorted, q) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))];
}

function summary(samples) {
  const sorted = Float64Array.from(samples).sort();
  return { count: sorted.length, p50: percentile(sorted, 0.5), p99: percentile(sorted, 0.99) };
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const round = (x, digits = 2) => Number(x.toFixed(digits));

function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => (timer = setTimeout(() => reject(new Error(`${what} timed out`)), ms)));
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// Resolves once `check()` holds or nothing moved (per `lastProgress()`) for STALL_MS.
async function settle(check, lastProgress) {
  while (!check()) {
    if (performance.now() - lastProgress() > STALL_MS) return false;
    await sleep(20);
  }
  return true;
}

// ---- the rooms -------------------------------------------------------------------------------

// Frames encoded once: the moves for the echo baseline and the host's screen load.
function gameFrames(actions) {
  return {
    actions: actions.map((x) => encodeMessage("call", { m: x.m, t: "all", a: x.a })),
    load: encodeMessage("load", { screen: SCREEN }),
  };
}

// One player: plays its seat's moves, each once the move before it has come back, and writes the
// game record from the calls it receives, in order.
class Player {
  constructor(bench, wins) {
    this.bench = bench;
    this.wins = wins;
    this.seat = undefined;
    this.record = [];
    this.others = []; // the calls to "other" it received, as text
    this.loads = 0;
    this.sentAt = new Float64Array(bench.actions.length);
    this.pacer = new Pacer(FRAMES_PER_SECOND);
    this.closed = false;
    this.applied = 0; // the newest number of what the server sent this seat
    this.sent = 0; // the newest number of this player's own calls
    this.unconfirmed = []; // {c, frame} of calls the server may not have taken
    this.dropAt = undefined; // the record's length at which the link is cut
  }

  async join(reservation) {
    this.room = this.bench.roomFor(reservation.room.roomId);
    this.room.players.push(this);
    let seated;
    const seatedNow = new Promise((resolve, reject) => {
      seated = resolve;
      this.failJoin = reject;
    });
    this.connect(reservation, seated);
    return seatedNow;
  }

  connect(reservation, seated, token) {
    this.connection = new RoomConnection(this.bench.wsBase, reservation, {
      beforeSend: () => this.pacer.note(),
      onJoined: () => {
        if (token === undefined) return;
        this.closed = false;
        this.bench.returned++;
        this.connection.send(encodeMessage("resume", { q: this.applied }));
      },
      onMessage: (type, payload) => {
        if (type === "seat") {
          this.seat = payload.seat;
          seated();
          this.bench.seated(this.room);
        } else {
          this.receive(type, payload);
        }
      },
      onClose: (code) => {
        this.closed = true;
        this.closeCode = code;
        this.pacer.cancel();
        this.failJoin(new Error(`socket closed (${code}) before the seat`));
      },
    }, token);
  }

  // The link is cut without a leave, and comes back a moment later.
  cut() {
    this.bench.cuts++;
    const { token } = this.connection;
    this.connection.ws.terminate();
    const away = AWAY_MS[0] + Math.floor(this.bench.random() * (AWAY_MS[1] - AWAY_MS[0]));
    setTimeout(async () => {
      try {
        this.connect(await reconnect(this.bench.httpBase, this.room.id, token), undefined, token);
      } catch (e) {
        console.error(`could not come back: ${e.message}`);
      }
    }, away);
  }

  // A call numbered and kept until the server says it took it.
  numbered(m, t, a) {
    const c = ++this.sent;
    const frame = encodeMessage("call", { m, t, a, c });
    this.unconfirmed.push({ c, frame });
    return frame;
  }

  get host() {
    return this.seat === 0;
  }

  get other() {
    return this.room.players.find((p) => p !== this);
  }

  sendFrame(frame) {
    this.pacer.run(() => {
      if (!this.closed) this.connection.send(frame);
    });
  }

  sendCall(m, a = []) {
    this.bench.callsSent++;
    this.sendFrame(this.numbered(m, "other", a));
  }

  sendAction(i) {
    this.bench.callsSent++;
    const { m, a } = this.bench.actions[i];
    const frame = this.numbered(m, "all", a);
    const send = () => this.pacer.run(() => {
      if (this.closed) return;
      this.sentAt[i] = performance.now();
      this.connection.send(frame);
    });
    if (this.bench.options.think > 0) setTimeout(send, this.bench.options.think);
    else send();
  }

  // The host loads the play screen for both and sets the game up, as the game does when its room
  // fills: colour 1 and the first turn to whoever the script lets begin.
  start() {
    const { actions } = this.bench;
    this.sendFrame(this.bench.frames.load);
    this.sendCall("SetOpponentWinCount", [this.wins]);
    if (actions[0].seat === 0) {
      this.sendCall("SetBlockColor", [2]);
      this.sendCall("MakeOpponentTurn");
      this.sendCall("HideMeCountdown");
      this.sendAction(0);
    } else {
      this.sendCall("SetBlockColor", [1]);
      this.sendCall("MakeMeTurn");
      this.sendCall("ShowMeCountdown");
    }
  }

  receive(type, payload) {
    const { actions } = this.bench;
    if (type === "resumed") {
      this.unconfirmed = this.unconfirmed.filter((u) => u.c > payload.c);
      for (const { frame } of this.unconfirmed) this.sendFrame(frame);
      return;
    }
    if (payload?.q !== undefined) {
      if (payload.q <= this.applied) return; // a duplicate
      this.applied = payload.q;
    }
    if (type === "load") {
      this.loads++;
      this.sendCall("SetOpponentWinCount", [this.wins]);
      if (actions[0].seat === this.seat) this.sendAction(0);
    } else if (type === "call" && payload.t === "other") {
      this.others.push(`${payload.m}(${payload.a.join(",")})`);
    } else if (type === "call") {
      const now = performance.now();
      const i = this.record.length;
      const mine = payload.seat === this.seat;
      this.record.push(token(mine, payload.m, payload.a));
      this.bench.progress = now;
      if (mine && this.sentAt[i] > 0) this.bench.roundTrips.push(now - this.sentAt[i]);
      if (this.record.length === actions.length) this.bench.finished(this.room);
      else if (actions[i + 1].seat === this.seat) this.sendAction(i + 1);
      if (this.record.length === this.dropAt) this.cut();
    }
  }

  // The calls to "other" this player should have had from the other one.
  expectedOthers() {
    const { actions } = this.bench;
    const wins = `SetOpponentWinCount(${this.other.wins})`;
    if (!this.host) {
      return actions[0].seat === 0
        ? [wins, "SetBlockColor(2)", "MakeOpponentTurn()", "HideMeCountdown()"]
        : [wins, "SetBlockColor(1)", "MakeMeTurn()", "ShowMeCountdown()"];
    }
    return [wins];
  }
}

class RoomBench {
  constructor(options, game, ports) {
    this.options = options;
    this.actions = game.actions;
    this.frames = gameFrames(game.actions);
    this.httpBase = `http://127.0.0.1:${ports.server}`;
    this.wsBase = `ws://127.0.0.1:${ports.server}`;
    this.rooms = new Map();
    this.players = [];
    this.joinFailures = 0;
    this.joined = 0;
    this.done = 0;
    this.callsSent = 0;
    this.cuts = 0;
    this.returned = 0;
    this.roundTrips = [];
    this.progress = performance.now();
    this.random = seeded(options.seed);
  }

  roomFor(id) {
    if (!this.rooms.has(id)) this.rooms.set(id, { id, players: [], joined: false, finished: 0 });
    return this.rooms.get(id);
  }

  seated(room) {
    if (!room.joined && room.players.length === 2 && room.players.every((p) => p.seat !== undefined)) {
      room.joined = true;
      this.joined++;
    }
  }

  finished(room) {
    if (++room.finished === 2) this.done++;
  }

  async joinOne() {
    const player = new Player(this, Math.floor(this.random() * 50));
    if (this.random() * 100 < this.options.dropShare) {
      player.dropAt = 1 + Math.floor(this.random() * (this.actions.length - 2));
    }
    this.players.push(player);
    await player.join(await matchmake(this.httpBase));
  }

  // Matchmaking in batches, each waiting for the one before, rather than all clients at once.
  async joinAll() {
    const clients = 2 * this.options.rooms;
    for (let first = 0; first < clients; first += this.options.batch) {
      const size = Math.min(this.options.batch, clients - first);
      const batch = Array.from({ length: size }, () => withTimeout(this.joinOne(), JOIN_MS, "a join"));
      for (const result of await Promise.allSettled(batch)) {
        if (result.status === "rejected") {
          this.joinFailures++;
          if (this.joinFailures <= 3) console.error(`join failed: ${result.reason.message}`);
        }
      }
    }
    await sleep(100); // the last seats' messages
  }

  // Starts every joined room's game within `spread` ms and waits for them to end.
  async play() {
    const started = [...this.rooms.values()].filter((r) => r.joined);
    for (const room of started) {
      const host = room.players.find((p) => p.host);
      setTimeout(() => host.start(), Math.floor(this.random() * (this.options.spread + 1)));
    }
    this.progress = performance.now();
    await settle(() => this.done === started.length, () => this.progress);
    return started;
  }

  // Each started room's outcome: completed, desynced (the two records don't mirror), off-script.
  judge(started) {
    const verdict = { started: started.length, completed: 0, desyncs: 0, offScript: 0 };
    const expected = [expectedRecord(this.actions, 0), expectedRecord(this.actions, 1)];
    for (const room of started) {
      const [a, b] = room.players;
      const records = [a.record.join(","), b.record.join(",")];
      if (mirrored(records[0]) !== records[1]) verdict.desyncs++;
      else if (records[0] !== expected[a.seat]) verdict.offScript++;
      const setUp = room.players.every((p) => p.others.join(" ") === p.expectedOthers().join(" ")) &&
        room.players.find((p) => !p.host).loads === 1;
      const whole = room.players.every((p) => p.record.length === this.actions.length && !p.closed);
      if (whole && setUp && records[0] === expected[a.seat] && records[1] === expected[b.seat]) verdict.completed++;
    }
    return verdict;
  }

  leaveAll() {
    return withTimeout(Promise.all(this.players.map((p) => p.connection?.leave())), JOIN_MS, "leaving")
      .catch(() => this.players.forEach((p) => p.connection?.ws.terminate()));
  }
}

// ---- the baseline ----------------------------------------------------------------------------

// Pairs of bare sockets to the echo server replaying the same moves in the same turn order, with
// the same frames and pacing: each move goes once the one before it has come back to its sender.
async function echoBaseline(options, game, port, frames) {
  const random = seeded(options.seed);
  const roundTrips = [];
  const sockets = [];
  let progress = performance.now();
  let done = 0;

  const open = () => new Promise((resolve, reject) => {
    const ws = new WebSocket(`ws://127.0.0.1:${port}`, { perMessageDeflate: false });
    sockets.push(ws);
    ws.once("open", () => resolve(ws));
    ws.once("error", reject);
  });
  const pairs = [];
  for (let first = 0; first < options.rooms; first += options.batch / 2) {
    const size = Math.min(options.batch / 2, options.rooms - first);
    const batch = Array.from({ length: size }, async () => [await open(), await open()]);
    pairs.push(...(await Promise.all(batch)));
  }

  const play = (ends) => {
    const pacers = ends.map(() => new Pacer(FRAMES_PER_SECOND));
    let i = 0;
    let sentAt = 0;
    const next = () => {
      if (i === game.actions.length) return done++;
      const seat = game.actions[i].seat;
      const send = () => pacers[seat].run(() => {
        pacers[seat].note();
        sentAt = performance.now();
        ends[seat].send(frames[i]);
      });
      if (options.think > 0) setTimeout(send, options.think);
      else send();
    };
    ends.forEach((ws) => ws.on("message", () => {
      const now = performance.now();
      roundTrips.push(now - sentAt);
      progress = now;
      i++;
      next();
    }));
    next();
  };
  for (const ends of pairs) setTimeout(() => play(ends), Math.floor(random() * (options.spread + 1)));
  const started = performance.now();
  const complete = await settle(() => done === pairs.length, () => progress);
  const seconds = (performance.now() - started) / 1000;
  await Promise.all(sockets.map((ws) => new Promise((resolve) => {
    ws.once("close", resolve);
    ws.close();
  })));
  return { connections: sockets.length, complete, seconds, ...summary(roundTrips) };
}

// Starts measuring; the function it returns gives the share of one core (%) this process and each
// of `pids` used since, to `digits` decimals.
function cpuMeter(pids) {
  const began = performance.now();
  const own = process.cpuUsage();
  const theirs = pids.map(cpuMs);
  return (digits = 0) => {
    const wall = performance.now() - began;
    const { user, system } = process.cpuUsage(own);
    return [(user + system) / 1000, ...pids.map((pid, i) => cpuMs(pid) - theirs[i])].map((ms) => round((100 * ms) / wall, digits));
  };
}

// The rooms waiting for their first move: memory and CPU, and how many such rooms one process
// holds within its memory budget and one core.
function waitingFigures(rooms, rssIdle, rssJoined, cpuPercent) {
  const kiBPerRoom = (rssJoined - rssIdle) / rooms;
  const cpuPer1000 = (1000 * cpuPercent) / rooms;
  const byMemory = Math.floor((PROCESS_BUDGET_KIB - rssIdle) / kiBPerRoom);
  const byCpu = cpuPer1000 > 0 ? Math.floor((100 * 1000) / cpuPer1000) : Infinity;
  return {
    rooms, seconds: WAIT_MS / 1000, rssKiB: rssJoined, kiBPerRoom: round(kiBPerRoom, 1),
    cpuPercent, cpuPercentPer1000Rooms: round(cpuPer1000, 2),
    roomsPerProcess: { byMemory, byCpu, total: Math.min(byMemory, byCpu) },
  };
}

// ---- the run ---------------------------------------------------------------------------------

async function main() {
  const options = parseOptions(process.argv.slice(2));
  const game = readGame();
  const began = performance.now();
  const ports = { server: await freePort(), echo: await freePort() };
  // Every player of the benchmark comes from this one address.
  const wide = ["--address-connections", "100000", "--matchmake-rate", "10000000"];
  const server = await startNode(SERVER_MAIN, ["--port", String(ports.server), ...wide], /room server listening on /);
  const echo = await startNode(ECHO_MAIN, ["--port", String(ports.echo)], /echo server listening on /);
  const health = async () => (await fetch(`http://127.0.0.1:${ports.server}/health`)).json();
  let verdict;
  let report;
  try {
    await sleep(500);
    const rssIdle = rssKiB(server.pid);
    const droppedBefore = (await health()).dropped;
    const bench = new RoomBench(options, game, ports);

    const joinBegan = performance.now();
    await bench.joinAll();
    const joinSeconds = (performance.now() - joinBegan) / 1000;
    const waitCpu = cpuMeter([server.pid]);
    await sleep(WAIT_MS);
    const [, serverWaitCpu] = waitCpu(1);
    const rssJoined = rssKiB(server.pid);

    let rssPlaying = rssJoined;
    const sampler = setInterval(() => (rssPlaying = Math.max(rssPlaying, rssKiB(server.pid))), RSS_EVERY_MS);
    const playBegan = performance.now();
    const playCpu = cpuMeter([server.pid]);
    const started = await bench.play();
    const playSeconds = (performance.now() - playBegan) / 1000;
    const [benchCpu, serverCpu] = playCpu();
    clearInterval(sampler);
    verdict = bench.judge(started);
    const dropped = (await health()).dropped - droppedBefore;
    await bench.leaveAll();

    const echoCpu = cpuMeter([echo.pid]);
    const echoResult = await echoBaseline(options, game, ports.echo, bench.frames.actions);
    const [echoBenchCpu, echoServerCpu] = echoCpu();
    const relay = summary(bench.roundTrips);
    const perRoom = started.length ? (rssPlaying - rssIdle) / started.length : NaN;
    const waiting = waitingFigures(bench.rooms.size, rssIdle, rssJoined, serverWaitCpu);
    report = {
      rooms: options.rooms,
      thinkMs: options.think,
      clients: bench.players.length,
      actionsPerGame: game.actions.length,
      gamesStarted: verdict.started,
      gamesCompleted: verdict.completed,
      desyncs: verdict.desyncs,
      offScript: verdict.offScript,
      joinFailures: bench.joinFailures,
      dropShare: options.dropShare,
      linksCut: bench.cuts,
      linksBack: bench.returned,
      serverDroppedFrames: dropped,
      clientFramesPerSecondCap: FRAMES_PER_SECOND,
      relayRoundTripMs: { samples: relay.count, p50: round(relay.p50), p99: round(relay.p99) },
      echoRoundTripMs: {
        samples: echoResult.count, connections: echoResult.connections,
        p50: round(echoResult.p50), p99: round(echoResult.p99), complete: echoResult.complete,
        seconds: round(echoResult.seconds),
      },
      // Share of one core each process used: while the rooms played, and during the baseline.
      cpuPercent: {
        playing: { bench: benchCpu, server: serverCpu },
        echo: { bench: echoBenchCpu, echoServer: echoServerCpu },
      },
      serverRssKiB: { idle: rssIdle, joined: rssJoined, playingPeak: rssPlaying },
      serverKiBPerRoom: round(perRoom, 1),
      waiting,
      joinSeconds: round(joinSeconds),
      playSeconds: round(playSeconds),
      callsRelayedPerSecond: Math.round(bench.callsSent / playSeconds),
      wallSeconds: 0,
    };
  } finally {
    await Promise.all([stop(server), stop(echo)]);
  }
  report.wallSeconds = round((performance.now() - began) / 1000);
  print(report);
  const ok = verdict.started === options.rooms && verdict.completed === options.rooms && verdict.desyncs === 0 &&
    report.linksBack === report.linksCut;
  process.exitCode = ok ? 0 : 1;
}

function print(r) {
  const w = r.waiting;
  const lines = [
    `load benchmark: ${r.rooms} rooms, ${r.clients} clients, ${r.actionsPerGame} moves a game, ` +
      `at most ${r.clientFramesPerSecondCap} frames/s per client, ${r.thinkMs} ms to think per move`,
    `  games completed   ${r.gamesCompleted} of ${r.gamesStarted} started` +
      ` (desyncs ${r.desyncs}, off-script ${r.offScript}, join failures ${r.joinFailures},` +
      ` frames dropped by the server ${r.serverDroppedFrames})`,
    `  dropped links     ${r.linksCut} cut in mid-game (${r.dropShare} % of the players), ${r.linksBack} back`,
    `  relay round trip  p50 ${r.relayRoundTripMs.p50} ms, p99 ${r.relayRoundTripMs.p99} ms` +
      ` (${r.relayRoundTripMs.samples} moves)`,
    `  ws echo baseline  p50 ${r.echoRoundTripMs.p50} ms, p99 ${r.echoRoundTripMs.p99} ms` +
      ` (${r.echoRoundTripMs.samples} frames, ${r.echoRoundTripMs.connections} connections)`,
    `  server RSS        idle ${r.serverRssKiB.idle} KiB, all joined ${r.serverRssKiB.joined} KiB,` +
      ` peak playing ${r.serverRssKiB.playingPeak} KiB: ${r.serverKiBPerRoom} KiB per room`,
    `  time              join ${r.joinSeconds} s, play ${r.playSeconds} s, wall ${r.wallSeconds} s;` +
      ` ${r.callsRelayedPerSecond} calls relayed/s while playing`,
    `  CPU (one core)    playing: server ${r.cpuPercent.playing.server}%, clients ${r.cpuPercent.playing.bench}%;` +
      ` baseline: echo server ${r.cpuPercent.echo.echoServer}%, clients ${r.cpuPercent.echo.bench}%`,
    `  rooms waiting     ${w.rooms} rooms for ${w.seconds} s before play: server RSS ${w.rssKiB} KiB` +
      ` (${w.kiBPerRoom} KiB per room), CPU ${w.cpuPercent}% of a core:` +
      ` ${w.cpuPercentPer1000Rooms}% per 1,000 rooms (goal <= ${GOALS.waitingCpuPer1000}%, before ${BEFORE.waitingCpuPer1000}%)`,
    `  rooms per process ${w.roomsPerProcess.total} waiting rooms (${w.roomsPerProcess.byMemory} in 1 GiB,` +
      ` ${w.roomsPerProcess.byCpu === Infinity ? "no limit" : w.roomsPerProcess.byCpu} in one core;` +
      ` goal >= ${GOALS.roomsPerProcess}, before about ${BEFORE.roomsPerProcess})`,
  ];
  console.log(lines.join("\n"));
  console.log(JSON.stringify(r));
}

await main();
