// Stopping on SIGTERM, SIGINT or an uncaught exception: players are told, rooms close, the process
// leaves the shared matchmaking store, and it exits. Colyseus's own stop asks Redis before it tells
// any room, and waits for a Redis that has gone for ever; so this process tells its rooms itself
// first, and the whole stop is bounded.
const SIGNALS = ["SIGTERM", "SIGINT"];

// Whether the presence store answers one request before the bound runs out.
function probe(presence) {
  const answer = { given: false };
  presence.exists("shutdown-probe").then(() => (answer.given = true), () => {});
  return answer;
}

function unfinished(seconds, storeAnswered) {
  const why = storeAnswered ? "rooms were still closing" : "Redis did not answer";
  console.error(`room server stopped after ${seconds} s without finishing its shutdown: ${why}`);
  process.exit(1);
}

// rooms: this process's live rooms; seconds: the longest the stop may take.
export function stopGracefully(gameServer, rooms, seconds) {
  let stopping = false;
  const stop = (cause, code) => {
    stopping = true;
    console.log(`room server stopping (${cause}): telling players, closing rooms, at most ${seconds} s`);
    const store = probe(gameServer.presence);
    for (const room of rooms) room.onBeforeShutdown();
    setTimeout(() => unfinished(seconds, store.given), seconds * 1000);
    gameServer.gracefullyShutdown(false).then(() => {
      console.log("room server stopped");
      process.exit(code);
    }, () => unfinished(seconds, store.given));
  };
  for (const signal of SIGNALS) {
    process.on(signal, () => {
      if (!stopping) return stop(signal, 0);
      // Someone does not want to wait for the drain.
      console.error(`room server stopped at once on a second ${signal}, without finishing its shutdown`);
      process.exit(1);
    });
  }
  process.on("uncaughtException", (e) => {
    console.error(e);
    if (!stopping) stop("an uncaught exception", 1);
  });
}
