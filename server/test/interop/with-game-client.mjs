// The official JavaScript client in a friend room with the game's own client (morris-cli online
// --server, script interop-host.script): it takes the host's set-up calls, sends its win count
// and a placement, receives the host's answer and leaves. Exits 1 with the reason on any fault.
// Run by tests/net/real-server.sh: node with-game-client.mjs URL NAME
import { Client } from "colyseus.js";

const [url, name] = process.argv.slice(2);
const roomId = Buffer.from(name, "utf8").toString("base64url");
const deadline = setTimeout(() => fail("timed out"), 30_000);
const received = [];

function fail(reason) {
  console.error(`interop: ${reason}; received ${JSON.stringify(received)}`);
  process.exit(1);
}

// The host creates the room a moment after this starts.
async function join() {
  for (let attempt = 0; attempt < 100; attempt++) {
    try {
      return await new Client(url).joinById(roomId, { version: "1" });
    } catch {
      await new Promise((r) => setTimeout(r, 200));
    }
  }
  fail(`no room ${name}`);
}

const room = await join();
const call = (m, t, a) => room.send("call", { m, t, a });
room.onMessage("seat", (seat) => received.push(["seat", seat.seat]));
room.onMessage("load", (load) => {
  received.push(["load", load.screen]);
  call("SetOpponentWinCount", "other", [5]);
});
room.onMessage("call", (c) => {
  received.push([c.m, c.seat, ...c.a]);
  if (c.m === "ShowMeCountdown") call("ClickBoard", "all", [4]);
  if (c.m === "ClickBoard" && c.seat === 0) finish();
});

async function finish() {
  const expected = [
    ["seat", 1],
    ["load", "PlayScene"],
    ["SetOpponentWinCount", 0, 0],
    ["SetBlockColor", 0, 1],
    ["MakeMeTurn", 0],
    ["ShowMeCountdown", 0],
    ["ClickBoard", 1, 4],
    ["ClickBoard", 0, 5],
  ];
  if (JSON.stringify(received) !== JSON.stringify(expected)) fail("unexpected calls");
  await room.leave();
  clearTimeout(deadline);
  console.log("interop: the official client played its part");
  process.exit(0);
}
