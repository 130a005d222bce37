// Just enough of the Colyseus 0.16 client protocol for the benchmark: HTTP matchmaking, the join
// handshake and room messages over a bare `ws` socket. Lighter than a full client per player, so
// thousands of them fit in one process.
import { Packr, unpack } from "@colyseus/msgpackr";
import WebSocket from "ws";

const JOIN_ROOM = 10;
const ERROR = 11;
const LEAVE_ROOM = 12;
const ROOM_DATA = 13;

const packr = new Packr({ useRecords: false });
const JOIN_ACK = Buffer.from([JOIN_ROOM]);
const LEAVE = Buffer.from([LEAVE_ROOM]);

// A room message as the client sends it: the code, the type as a short string, then the payload.
export function encodeMessage(type, payload) {
  const name = Buffer.from(type, "utf8");
  const head = Buffer.from([ROOM_DATA, 0xa0 | name.length]);
  return payload === undefined ? Buffer.concat([head, name]) : Buffer.concat([head, name, packr.pack(payload)]);
}

// {type, payload} of a room message from the server, or undefined for anything else.
function decodeMessage(buffer) {
  if (buffer[0] !== ROOM_DATA) return undefined;
  const end = 2 + (buffer[1] & 0x1f);
  const type = buffer.toString("utf8", 2, end);
  return { type, payload: buffer.length > end ? unpack(buffer.subarray(end)) : undefined };
}

// The seat reservation for a random-matchmaking room.
export async function matchmake(httpBase) {
  const res = await fetch(`${httpBase}/matchmake/joinOrCreate/anyone`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Accept: "application/json" },
    body: "{}",
  });
  const answer = await res.json();
  if (answer.error) throw new Error(`matchmaking failed: ${answer.code} ${answer.error}`);
  return answer;
}

// The seat reservation to come back to a room after a drop, with the newest token.
export async function reconnect(httpBase, roomId, token) {
  const res = await fetch(`${httpBase}/matchmake/reconnect/${roomId}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Accept: "application/json" },
    body: JSON.stringify({ reconnectionToken: token }),
  });
  const answer = await res.json();
  if (answer.error) throw new Error(`reconnection refused: ${answer.code} ${answer.error}`);
  return answer;
}

// A joined room connection. `onMessage(type, payload)` gets every room message; `beforeSend()`
// is told of every frame the socket sends (the join ack included), for pacing; `onJoined()` of
// the join. `token` is the newest reconnection token; given one, the socket comes back with it.
// `origin`, when given, is sent as a browser page's socket sends it.
export class RoomConnection {
  constructor(wsBase, reservation, { onMessage, onClose, beforeSend, onJoined }, token, origin) {
    const { room, sessionId } = reservation;
    this.roomId = room.roomId;
    this.beforeSend = beforeSend;
    const back = token === undefined ? "" : `&reconnectionToken=${token}`;
    this.ws = new WebSocket(`${wsBase}/${room.processId}/${room.roomId}?sessionId=${sessionId}${back}`,
      { perMessageDeflate: false, origin });
    this.ws.on("message", (data) => {
      if (data[0] === JOIN_ROOM) {
        this.token = data.toString("utf8", 2, 2 + data[1]);
        this.send(JOIN_ACK);
        return onJoined?.();
      }
      if (data[0] === ERROR) return onClose?.(-1, "room error");
      const message = decodeMessage(data);
      if (message) onMessage(message.type, message.payload);
    });
    this.ws.on("close", (code) => onClose?.(code));
    this.ws.on("error", () => {}); // the close that follows says enough
  }

  send(frame) {
    this.beforeSend?.();
    this.ws.send(frame);
  }

  // Asks to leave and resolves once the socket is closed.
  leave() {
    if (this.ws.readyState === WebSocket.CLOSED) return Promise.resolve();
    return new Promise((resolve) => {
      this.ws.once("close", resolve);
      if (this.ws.readyState === WebSocket.OPEN) this.ws.send(LEAVE);
      else this.ws.terminate();
    });
  }
}
