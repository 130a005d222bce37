// Starts the room server: node src/main.js [OPTIONS], the options of USAGE in settings.js.
import { createServer } from "./server.js";
import { parseSettings, readSettingsFile, USAGE } from "./settings.js";

let settings;
try {
  settings = parseSettings(process.argv.slice(2));
} catch (e) {
  console.error(`${e.message}\n${USAGE}`);
  process.exit(2);
}

// Why listening failed, in the words a person starting the server needs.
function listenFailure(e) {
  const reasons = {
    EADDRINUSE: "another process is using the port",
    EACCES: "this user may not use the port",
    EADDRNOTAVAIL: "the host is not an address of this machine",
  };
  return reasons[e.code] ?? e.message;
}

const gameServer = createServer(settings, readSettingsFile("remote-calls.json"));
try {
  await gameServer.listen(settings.port, settings.host);
} catch (e) {
  console.error(`room server could not start on ${settings.host}:${settings.port}: ${listenFailure(e)}`);
  process.exit(1);
}
console.log(`room server listening on ws://${settings.host}:${settings.port}`);
if (settings.web) console.log(`the web build is at http://${settings.host}:${settings.port}/`);
