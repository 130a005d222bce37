// Builds the Colyseus server: transport, presence and matchmaking store, the two room types and a
// small readiness endpoint.
import http from "node:http";
import { matchMaker, Server } from "@colyseus/core";
import { RedisDriver } from "@colyseus/redis-driver";
import { RedisPresence } from "@colyseus/redis-presence";
import { WebSocketTransport } from "@colyseus/ws-transport";
import { callChecker, screenLoadChecker } from "./calls.js";
import { FriendRoom } from "./FriendRoom.js";
import { guardServer } from "./guard.js";
import { droppedTotal } from "./limits.js";
import { logSocket } from "./log.js";
import { MatchRoom } from "./MatchRoom.js";
import { markPageSockets } from "./pageSockets.js";
import { staggerPings } from "./pings.js";
import { logRedisLink } from "./redisLink.js";
import { stopGracefully } from "./shutdown.js";
import { answerVanishedRoomsAsMissing } from "./vanishedRooms.js";
import { webFiles } from "./webFiles.js";

// The readiness endpoint and, with a web folder, the web build's page.
function answerRequests(web) {
  const serveFile = web ? webFiles(web) : async () => false;
  return async (req, res) => {
    if (req.method === "GET" && req.url === "/health") {
      res.writeHead(200, { "Content-Type": "application/json" });
      res.end(JSON.stringify({ status: "ok", dropped: droppedTotal() }));
    } else if (!(await serveFile(req, res))) {
      res.writeHead(404);
      res.end();
    }
  };
}

// A friend room is created where its create request arrived, so its error codes (a taken name)
// reach the client unchanged; other rooms go to the least busy process.
async function chooseProcess(roomName) {
  if (roomName === "friend") return matchMaker.processId;
  const processes = await matchMaker.stats.fetchAll();
  const idlest = processes.reduce((best, p) => (best && best.roomCount <= p.roomCount ? best : p), undefined);
  return idlest?.processId ?? matchMaker.processId;
}

// A socket's fault (a frame over the size limit, a broken frame) is the client's: one line, no stack.
function logSocketErrorsBriefly(transport) {
  transport.wss.on("connection", (socket, req) => {
    // Only the address: the request itself would stay in memory for as long as the socket.
    const address = req.socket.remoteAddress;
    socket.removeAllListeners("error");
    socket.on("error", (e) => logSocket("error", address, { reason: JSON.stringify(e.message) }));
  });
}

// settings: {host, port, redis, limits, guard, timing, web}; remoteCalls: the game's table of remote calls.
export function createServer(settings, remoteCalls) {
  const shared = settings.redis !== undefined;
  const server = http.createServer(answerRequests(settings.web));
  // The transport's own pings are off: staggerPings spreads them over the interval.
  const transport = new WebSocketTransport({ server, pingInterval: 0 });
  // The HTTP server's own errors, passed on here: one line each; a failure to listen is main's to say.
  transport.wss.removeAllListeners("error").on("error", (e) => server.listening && console.error(`room server error: ${e.message}`));
  const stopPings = staggerPings(transport.wss, settings.timing.pingMs);
  transport.server.on("close", stopPings);
  logSocketErrorsBriefly(transport);
  markPageSockets(transport.wss);
  const presence = shared ? new RedisPresence(settings.redis) : undefined;
  const driver = shared ? new RedisDriver(settings.redis) : undefined;
  // Their connections to Redis: the presence's two and the driver's one.
  if (shared) logRedisLink([presence.pub, presence.sub, driver._client]);
  const gameServer = new Server({
    transport,
    presence,
    driver,
    // With several processes a client must open its socket on the process that owns its room.
    publicAddress: shared ? `${settings.host}:${settings.port}` : undefined,
    selectProcessIdToCreateRoom: chooseProcess,
    greet: false,
    gracefullyShutdown: false, // stopGracefully's, which is bounded
  });
  const roomOptions = {
    checkCall: callChecker(remoteCalls),
    checkLoad: screenLoadChecker(remoteCalls),
    limits: settings.limits,
    timing: settings.timing,
  };
  const rooms = new Set();
  const types = [
    // Random matchmaking pairs only players of the same game version.
    gameServer.define("anyone", MatchRoom, roomOptions).filterBy(["version"]),
    gameServer.define("friend", FriendRoom, roomOptions),
  ];
  for (const type of types) type.on("create", (room) => rooms.add(room)).on("dispose", (room) => rooms.delete(room));
  stopGracefully(gameServer, rooms, settings.timing.shutdownSeconds);
  answerVanishedRoomsAsMissing();
  // Slow or silent clients are cut within seconds, where Node waits a minute for a header, by
  // timers of the guard's own: Node's request timeout would also end WebSockets, whose upgrade
  // request never completes.
  guardServer(server, settings.guard);
  return gameServer;
}
