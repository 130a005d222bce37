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

const gameServer = createServer(settings, readSettingsFile("remote-calls.json"));
await gameServer.listen(settings.port, settings.host);
console.log(`room server listening on ws://${settings.host}:${settings.port}`);
if (settings.web) console.log(`the web build is at http://${settings.host}:${settings.port}/`);
