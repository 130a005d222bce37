// A two-player room: seats, the remote-call relay, the host's screen loads, limits and drops.
import { Room } from "@colyseus/core";
import { isEmpty, isScreenLoad } from "./calls.js";
import { isAcceptableFrame, isLeaveFrame } from "./frames.js";
import { ClientLimits } from "./limits.js";
import { logRoom } from "./log.js";

const KICK_CODE = 1008; // policy violation: too many dropped messages
const HOST_SEAT = 0;
const TYPES = new Set(["call", "load", "close"]);

export class MatchRoom extends Room {
  maxClients = 2;

  // options: {checkCall, limits, timing} from the server's definition of the room type.
  onCreate(options) {
    this.checkCall = options.checkCall;
    this.limits = options.limits;
    // A browser page never sees the pings, so it counts these beats as signs of a live link.
    this.clock.setInterval(() => this.broadcast("beat"), options.timing.pingMs);
    this.creator = undefined;
    this.seats = [undefined, undefined];
    this.loads = 0;
    this.dropped = 0;
    this.closed = false;
    this.onMessage("call", (client, payload) => this.relayCall(client, payload));
    this.onMessage("load", (client, payload) => this.relayLoad(client, payload));
    this.onMessage("close", (client, payload) => this.closeByHost(client, payload));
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
    client.send("seat", { seat, host: seat === HOST_SEAT });
    // Both seats hear that the room is full: the guest's socket may arrive before the host's.
    const other = this.seats[1 - seat];
    if (other) {
      other.send("entered", { seat });
      client.send("entered", { seat: 1 - seat });
      return this.lockFor("full");
    }
  }

  onLeave(client, consented) {
    const { seat } = client.userData;
    this.seats[seat] = undefined;
    logRoom("left", this.roomId, { seat, consented });
    this.broadcast("left", { seat });
  }

  onBeforeShutdown() {
    this.broadcast("shutdown");
    this.disconnect();
  }

  onDispose() {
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
    if (client.userData.limits.drop()) {
      logRoom("kicked", this.roomId, { seat: client.userData.seat });
      client.leave(KICK_CODE, "too many invalid messages");
    }
  }

  relayCall(client, payload) {
    const call = this.checkCall(payload);
    if (!call) return this.drop(client);
    // The target goes along: a receiver refuses a call to both that reached it alone.
    const message = { m: call.m, t: call.t, a: call.a, seat: client.userData.seat };
    this.broadcast("call", message, call.t === "all" ? undefined : { except: client });
  }

  relayLoad(client, payload) {
    if (client.userData.seat !== HOST_SEAT || !isScreenLoad(payload)) return this.drop(client);
    this.loads++;
    this.broadcast("load", { screen: payload.screen, n: this.loads }, { except: client });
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
