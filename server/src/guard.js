// Limits in front of everything the HTTP server does, per client address: how many connections
// it may hold open, how many matchmaking requests it may make in a window of time, and how large a
// matchmaking body may be (its length said up front). Requests to matchmaking with another method
// than POST (or the CORS preflight) are answered 405 here, as Colyseus would leave them without an
// answer.
const MATCHMAKE = "/matchmake";
const RECONNECT = "/matchmake/reconnect/";
const WINDOW_MS = 60_000;

function refuse(res, status, headers = {}) {
  res.writeHead(status, { Connection: "close", ...headers });
  res.end();
}

// Counts per address, forgotten once they are back to nothing.
class Counts {
  constructor() {
    this.map = new Map();
  }
  add(key, by) {
    const next = (this.map.get(key) ?? 0) + by;
    if (next <= 0) this.map.delete(key);
    else this.map.set(key, next);
    return next;
  }
}

// Requests per address in the current fixed window.
class RequestRate {
  constructor(perWindow) {
    this.perWindow = perWindow;
    this.windowStart = -Infinity;
    this.counts = new Counts();
  }
  admits(address, now) {
    if (now - this.windowStart >= WINDOW_MS) {
      this.windowStart = now;
      this.counts = new Counts();
    }
    return this.counts.add(address, 1) <= this.perWindow;
  }
}

// Closes connections over an address's allowance as they arrive, and those that send no whole
// request header (nor a WebSocket upgrade) in `silentMs`. Returns heard(socket), to be told of
// every request: Colyseus keeps matchmaking requests from the server's other request listeners.
function limitConnections(server, perAddress, silentMs) {
  const open = new Counts();
  const silent = new WeakMap(); // socket -> its timer
  // The timer goes once heard: a cleared one kept for the socket's life costs every open socket.
  const heard = (socket) => {
    clearTimeout(silent.get(socket));
    silent.delete(socket);
  };
  server.on("connection", (socket) => {
    const address = socket.remoteAddress;
    if (open.add(address, 1) > perAddress) {
      open.add(address, -1);
      socket.destroy();
      return;
    }
    silent.set(socket, setTimeout(() => socket.destroy(), silentMs));
    socket.once("close", () => {
      open.add(address, -1);
      heard(socket);
    });
  });
  server.on("upgrade", (req) => heard(req.socket));
  return heard;
}

// Answers matchmaking requests over the limits itself, before the server's own request listeners.
// A way back into a room after a dropped link is not counted against the rate: it needs the seat's
// secret token, so it guesses nothing, and a device behind a busy shared address must still get
// back within its window.
function guardMatchmaking(server, limits, heard) {
  const rate = new RequestRate(limits.matchmakePerMinute);
  const listeners = server.listeners("request");
  server.removeAllListeners("request");
  const pass = (req, res) => listeners.forEach((l) => l.call(server, req, res));
  server.on("request", (req, res) => {
    heard(req.socket);
    if (req.url.indexOf(MATCHMAKE) === -1) return pass(req, res);
    if (req.method !== "POST" && req.method !== "OPTIONS") return refuse(res, 405, { Allow: "POST, OPTIONS" });
    if (!req.url.startsWith(RECONNECT) && !rate.admits(req.socket.remoteAddress, performance.now())) {
      return refuse(res, 429, { "Retry-After": String(WINDOW_MS / 1000) });
    }
    // A body whose length is not said up front could only be cut short mid-way.
    const length = req.headers["content-length"];
    if (req.method === "POST" && length === undefined) return refuse(res, 411);
    if (Number(length ?? 0) > limits.maxBodyBytes) return refuse(res, 413);
    // A body sent slowly holds its connection no longer than this.
    const slow = setTimeout(() => req.socket.destroy(), limits.requestMs);
    req.once("end", () => clearTimeout(slow));
    req.once("close", () => clearTimeout(slow));
    pass(req, res);
  });
}

// Puts every limit of `guard` (settings.guard) on the HTTP server. Called once Colyseus has put its
// matchmaking route on the server, so that these checks come first.
export function guardServer(server, guard) {
  const heard = limitConnections(server, guard.connectionsPerAddress, guard.headerMs);
  guardMatchmaking(server, guard, heard);
}
