// A first look at each raw frame before Colyseus decodes it: Colyseus disconnects a client for an
// unknown message type or an undecodable payload, and here those are dropped and counted instead.
import { unpack } from "@colyseus/msgpackr";

const JOIN_ACK = 0x0a;
const LEAVE = 0x0c;
const ROOM_DATA = 0x0d;

// A leave request always goes through, whatever the client sent before it.
export function isLeaveFrame(buffer) {
  return buffer.length === 1 && buffer[0] === LEAVE;
}

// True when Colyseus may have the frame: the join ack or a data frame whose type is one
// of `types` (written as a short string) and whose payload decodes.
export function isAcceptableFrame(buffer, types) {
  const code = buffer[0];
  if (buffer.length === 1 && code === JOIN_ACK) return true;
  if (code !== ROOM_DATA || buffer.length < 2) return false;
  const lead = buffer[1];
  if (lead < 0xa1 || lead > 0xbf) return false; // a fixstr of 1 to 31 bytes
  const end = 2 + (lead & 0x1f);
  if (end > buffer.length || !types.has(buffer.toString("latin1", 2, end))) return false;
  if (end === buffer.length) return true; // no payload
  try {
    unpack(buffer.subarray(end));
    return true;
  } catch {
    return false;
  }
}
