// A two-player room: seats, the remote-call relay, the host's screen loads, limits and drops.
// Once both seats have been taken, a device whose link drops keeps its seat for the reconnection
// window; what it was sent is numbered per seat and kept, so coming back it gets what it missed.
import { Room } from "@colyseus/core";
import { isEmpty } from "./calls.js";
import { isAcceptableFrame, isLeaveFrame } from "./frames.js";
import { ClientLimits } from "./limits.js";
import { logRoom } from "./log.js";
import { isPage } from "./pageSockets.js";
import { SeatLog } from "./SeatLog.js";

const KICK_CODE = 1008; // policy violation: too many dropped messages
const HOST_SEAT = 0;
const TYPES = new Set(["call", "load", "close", "resume"]);

export class MatchRoom extends Room {
  maxClients = 2;
  // The room keeps no synchronized state, so there is nothing to patch 20 times a second. The
  // room's clock only runs on that patch timer: timers of a room use every().
  patchRate = null;

  // options: {checkCall, checkLoad, limits, timing} from the server's definition of the room type.
  onCreate(options) {
    this.checkCall = options.checkCall;
    this.checkLoad = options.checkLoad;
    this.limits = options.limits;
    this.timing = options.timing;
    this.logs = [new SeatLog(), new SeatLog()];
    this.full = false;
    this.away = new Set(); // seats whose device dropped and may still come back
    this.creator = undefined;
    this.seats = [undefined, undefined];
    this.loads = 0;
    this.dropped = 0;
    this.closed = false;
    this.timers = [];
    const stopped = () => {
      throw new Error("the room clock does not run: use every()");
    };
    Object.assign(this.clock, { setInterval: stopped, setTimeout: stopped });
    this.every(options.timing.pingMs, () => this.beatToPages());
    this.onMessage("call", (client, payload) => this.relayCall(client, payload));
    this.onMessage("load", (client, payload) => this.relayLoad(client, payload));
    this.onMessage("close", (client, payload) => this.closeByHost(client, payload));
    this.onMessage("resume", (client, payload) => this.resume(client, payload));
    logRoom("created", this.roomId, { type: this.roomName });
  }

  // Matchmaking reserves the creator's seat first, even when the other player's socket arrives first.
  _reserveSeat(sessionId, ...rest) {
    this.creator ??= sessionId;
    return super._reserveSeat(sessionId, ...rest);
  }

  onJoin(client) {
    const order = client.sessionId === this.creator ? [0, 1] : [1, 0];
    const seat = order.find((s) => this.seats[s] === undefined);
    this.seats[seat] = client;
    client.userData = { seat, limits: new ClientLimits(this.limits) };
    logRoom("joined", this.roomId, { seat });
    client.send("seat", { seat, host: seat === HOST_SEAT, window: this.timing.reconnectSeconds });
    // Both seats hear that the room is full: the guest's socket may arrive before the host's.
    const other = this.seats[1 - seat];
    if (other) {
      other.send("entered", { seat });
      client.send("entered", { seat: 1 - seat });
      this.full = true;
      return this.lockFor("full");
    }
  }

  // A leave is a leave at once; a drop in a full room waits for the device to come back.
  async onLeave(client, consented) {
    const { seat, kicked } = client.userData;
    if (consented || kicked || !this.full) return this.vacate(seat, consented);
    const seconds = this.timing.reconnectSeconds;
    logRoom("away", this.roomId, { seat, seconds });
    this.seats[seat] = undefined;
    this.away.add(seat);
    this.seats[1 - seat]?.send("away", { seat, seconds });
    try {
      this.seats[seat] = await this.allowReconnection(client, seconds);
      this.away.delete(seat);
      logRoom("back", this.roomId, { seat });
      this.seats[1 - seat]?.send("back", { seat });
    } catch {
      this.away.delete(seat);
      this.vacate(seat, false);
    }
  }

  // A page never sees the pings, so it counts these beats as signs of a live link.
  beatToPages() {
    for (const client of this.clients) if (isPage(client)) client.send("beat");
  }

  vacate(seat, consented) {
    this.seats[seat] = undefined;
    logRoom("left", this.roomId, { seat, consented });
    // In a shutdown nobody left of their own accord: the one disconnected last wins nothing.
    if (!this.shuttingDown) this.broadcast("left", { seat });
  }

  // A device back after a drop says the newest number it applied; it is sent the rest, and the
  // newest of its own calls that was taken, so it sends again only what never arrived.
  resume(client, payload) {
    const applied = payload?.q;
    if (!Number.isSafeInteger(applied) || applied < 0) return this.drop(client);
    const { seat } = client.userData;
    const missed = this.logs[seat].since(applied);
    // Fallen out of the log: nothing can make this device whole again.
    if (!missed) return this.kick(client, "too far behind");
    for (const { type, payload: message } of missed) client.send(type, message);
    client.send("resumed", { c: this.logs[seat].taken });
    // The other may have left while this one was away, so never heard it.
    if (!this.seats[1 - seat] && !this.away.has(1 - seat)) client.send("left", { seat: 1 - seat });
  }

  // Told by this process first, and again by Colyseus once its shared store has answered.
  onBeforeShutdown() {
    if (this.shuttingDown) return;
    this.shuttingDown = true;
    this.broadcast("shutdown");
    this.disconnect();
  }

  // Calls `task` every `ms` until the room is disposed.
  every(ms, task) {
    this.timers.push(setInterval(task, ms));
  }

  onDispose() {
    this.timers?.forEach(clearInterval);
    logRoom("disposed", this.roomId, { dropped: this.dropped });
  }

  // Size, rate and shape are checked on the raw frame, before anything is decoded.
  _onMessage(client, buffer) {
    if (isLeaveFrame(buffer)) return super._onMessage(client, buffer);
    if (client.userData.limits.admits(buffer.byteLength, performance.now()) && isAcceptableFrame(buffer, TYPES)) {
      return super._onMessage(client, buffer);
    }
    this.drop(client);
  }

  drop(client) {
    this.dropped++;
    if (client.userData.limits.drop()) this.kick(client, "too many invalid messages");
  }

  // Disconnected for good: no reconnection window.
  kick(client, reason) {
    logRoom("kicked", this.roomId, { seat: client.userData.seat });
    client.userData.kicked = true;
    client.leave(KICK_CODE, reason);
  }

  // Numbered for the seat and kept, then sent unless the seat's device is away.
  sendToSeat(seat, type, payload) {
    const numbered = this.logs[seat].add(type, payload);
    this.seats[seat]?.send(type, numbered);
  }

  // A call may carry the sender's own number `c`: one it sends again after a drop is taken once.
  relayCall(client, payload) {
    const { c, ...rest } = payload ?? {};
    const call = this.checkCall(payload?.c === undefined ? payload : rest);
    if (!call || (c !== undefined && (!Number.isSafeInteger(c) || c < 1))) return this.drop(client);
    const { seat } = client.userData;
    if (c !== undefined && !this.logs[seat].takes(c)) return;
    // The target goes along: a receiver refuses a call to both that reached it alone.
    const message = { m: call.m, t: call.t, a: call.a, seat };
    for (const to of call.t === "all" ? [0, 1] : [1 - seat]) this.sendToSeat(to, "call", message);
  }

  relayLoad(client, payload) {
    if (client.userData.seat !== HOST_SEAT || !this.checkLoad(payload)) return this.drop(client);
    this.loads++;
    this.sendToSeat(1 - HOST_SEAT, "load", { screen: payload.screen, n: this.loads });
  }

  closeByHost(client, payload) {
    if (client.userData.seat !== HOST_SEAT || !isEmpty(payload)) return this.drop(client);
    return this.lockFor("closed");
  }

  async lockFor(reason) {
    if (this.closed) return;
    this.closed = true;
    await this.lock();
    logRoom("locked", this.roomId, { reason });
  }
}
