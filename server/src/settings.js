// Where the server listens and how strict it is: the game's own settings files, then the command line.
import { existsSync, readFileSync } from "node:fs";

const SETTINGS = new URL("../../Assets/Settings/", import.meta.url);

export const USAGE =
  "usage: node src/main.js [--port PORT] [--redis URL] [--rate-limit N] [--drop-limit N] [--web DIR]\n" +
  "                        [--ping-interval MS] [--reconnect-window SECONDS] [--shutdown-timeout SECONDS]\n" +
  "                        [--address-connections N] [--matchmake-rate N]";

export const DEFAULT_LIMITS = Object.freeze({
  maxBytes: 512, // one whole frame; the largest valid call is far below this
  maxRate: 30, // frames per second per client
  maxDrops: 200, // dropped frames a client may send before it is disconnected
});

export const DEFAULT_TIMING = Object.freeze({
  // Pings (and the beats a browser can see) this often; a client hearing nothing for its
  // dead-link time takes the link as dead, so this must stay well below that time.
  pingMs: 3000,
  // How long a seat waits for a device whose link dropped mid-game.
  reconnectSeconds: 20,
  // The longest a stop may take: players told, rooms closed, the shared store left. Past it the
  // process exits anyway (a Redis that has gone never answers).
  shutdownSeconds: 5,
});

// What one client address may do over HTTP; docs/room-server.md says why each is what it is.
export const DEFAULT_GUARD = Object.freeze({
  connectionsPerAddress: 16, // open TCP connections, WebSockets included
  matchmakePerMinute: 30, // matchmaking requests
  maxBodyBytes: 1024, // one matchmaking request's body; the game's are under 100 bytes
  headerMs: 5000, // from connecting to the end of the first request's header
  requestMs: 10_000, // for a matchmaking request's body
});

export function readSettingsFile(name) {
  return JSON.parse(readFileSync(new URL(name, SETTINGS), "utf8"));
}

function positiveInt(flag, text) {
  if (!/^[0-9]+$/.test(text ?? "") || Number(text) < 1) throw new Error(`${flag} needs a positive integer`);
  return Number(text);
}

// Returns {host, port, redis, limits, timing, guard} and, with --web, the folder of the web
// build's page to serve; throws on anything it does not understand.
export function parseSettings(argv, online = readSettingsFile("online.json")) {
  const url = new URL(online.server);
  const settings = {
    host: url.hostname,
    port: Number(url.port || 2567),
    redis: undefined,
    limits: { ...DEFAULT_LIMITS },
    timing: { ...DEFAULT_TIMING },
    guard: { ...DEFAULT_GUARD },
  };
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    switch (flag) {
      case "--port":
        settings.port = positiveInt(flag, value);
        if (settings.port > 65535) throw new Error("--port must be at most 65535");
        break;
      case "--redis":
        if (!/^rediss?:\/\//.test(value ?? "")) throw new Error("--redis needs a redis:// URL");
        settings.redis = value;
        break;
      case "--rate-limit":
        settings.limits.maxRate = positiveInt(flag, value);
        break;
      case "--web":
        if (!value || !existsSync(value)) throw new Error("--web needs the folder of the web build");
        settings.web = value;
        break;
      case "--ping-interval":
        settings.timing.pingMs = positiveInt(flag, value);
        break;
      case "--reconnect-window":
        settings.timing.reconnectSeconds = positiveInt(flag, value);
        break;
      case "--shutdown-timeout":
        settings.timing.shutdownSeconds = positiveInt(flag, value);
        break;
      case "--drop-limit":
        settings.limits.maxDrops = positiveInt(flag, value);
        break;
      case "--address-connections":
        settings.guard.connectionsPerAddress = positiveInt(flag, value);
        break;
      case "--matchmake-rate":
        settings.guard.matchmakePerMinute = positiveInt(flag, value);
        break;
      default:
        throw new Error(`unknown option ${flag}`);
    }
  }
  return settings;
}
