// Builds the Colyseus server: transport, presence and matchmaking store, the two room types and a
// small readiness endpoint.
import http from "node:http";
import { matchMaker, Server } from "@colyseus/core";
import { RedisDriver } from "@colyseus/redis-driver";
import { RedisPresence } from "@colyseus/redis-presence";
import { WebSocketTransport } from "@colyseus/ws-transport";
import { callChecker } from "./calls.js";
import { FriendRoom } from "./FriendRoom.js";
import { droppedTotal } from "./limits.js";
import { MatchRoom } from "./MatchRoom.js";
import { staggerPings } from "./pings.js";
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

// settings: {host, port, redis, limits, timing, web}; remoteCalls: the game's table of remote calls.
export function createServer(settings, remoteCalls) {
  const shared = settings.redis !== undefined;
  // The transport's own pings are off: staggerPings spreads them over the interval.
  const transport = new WebSocketTransport({ server: http.createServer(answerRequests(settings.web)), pingInterval: 0 });
  const stopPings = staggerPings(transport.wss, settings.timing.pingMs);
  transport.server.on("close", stopPings);
  const gameServer = new Server({
    transport,
    presence: shared ? new RedisPresence(settings.redis) : undefined,
    driver: shared ? new RedisDriver(settings.redis) : undefined,
    // With several processes a client must open its socket on the process that owns its room.
    publicAddress: shared ? `${settings.host}:${settings.port}` : undefined,
    selectProcessIdToCreateRoom: chooseProcess,
    greet: false,
  });
  const roomOptions = { checkCall: callChecker(remoteCalls), limits: settings.limits, timing: settings.timing };
  // Random matchmaking pairs only players of the same game version.
  gameServer.define("anyone", MatchRoom, roomOptions).filterBy(["version"]);
  gameServer.define("friend", FriendRoom, roomOptions);
  return gameServer;
}
