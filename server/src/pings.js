// Keeps every socket's link checked with WebSocket pings, as the transport's own loop does (a socket
// that left `maxMissed` pings unanswered is ended), but spread evenly over the interval: the
// transport pings every socket in one synchronous loop, and with thousands of sockets each loop
// holds up the relay long enough to show in its round trips.
const SLOTS = 30; // one slot's sockets are pinged every interval / SLOTS

export const PING_INTERVAL_MS = 3000; // the transport's default
export const PING_MAX_MISSED = 2;

function noop() {}

// Pings the sockets of `wss` (a ws WebSocketServer whose own pings are off) once per `intervalMs`.
export function staggerPings(wss, intervalMs = PING_INTERVAL_MS, maxMissed = PING_MAX_MISSED) {
  const slots = Array.from({ length: SLOTS }, () => new Set());
  let next = 0;
  let current = 0;
  wss.on("connection", (socket) => {
    const slot = slots[next];
    next = (next + 1) % SLOTS;
    slot.add(socket);
    socket.on("close", () => slot.delete(socket));
  });
  const timer = setInterval(() => {
    for (const socket of slots[current]) {
      // The transport counts pings sent and zeroes the count on every pong.
      if (socket.pingCount >= maxMissed) {
        socket.terminate();
        continue;
      }
      socket.pingCount = (socket.pingCount ?? 0) + 1;
      socket.ping(noop);
    }
    current = (current + 1) % SLOTS;
  }, intervalMs / SLOTS);
  wss.on("close", () => clearInterval(timer));
  return () => clearInterval(timer);
}
