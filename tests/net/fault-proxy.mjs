// A loopback TCP proxy between devices and the room server that can delay (with jitter), stall,
// cut and refuse connections, for tests of online play on bad networks.
//   node fault-proxy.mjs --target PORT [--delay MS] [--jitter MS]
// Prints "fault proxy listening on PORT", then takes commands on stdin, one a line:
//   cut SECONDS     every connection is cut and new ones are refused for that long
//   stall SECONDS   nothing is passed on for that long (the connections stay open)
//   refuse on|off   new connections are refused, or taken again
import net from "node:net";
import readline from "node:readline";

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, word, i, all) =>
  (i % 2 === 0 ? [...pairs, [word.replace(/^--/, ""), Number(all[i + 1])]] : pairs), []));
if (!Number.isInteger(args.target)) {
  console.error("usage: node fault-proxy.mjs --target PORT [--delay MS] [--jitter MS]");
  process.exit(2);
}
const delay = args.delay ?? 0;
const jitter = args.jitter ?? 0;
const sockets = new Set();
let refusedUntil = 0;
let stalledUntil = 0;

// Each direction keeps its order: one queue and one timer, since two timers falling due in the
// same millisecond may fire in either order and would reorder the stream.
function pipe(from, to) {
  const queue = [];  // { chunk, due }; a null chunk is the sender's end
  let timer = null;
  let due = 0;
  const drain = () => {
    timer = null;
    while (queue.length && queue[0].due <= Date.now()) {
      const { chunk } = queue.shift();
      if (!to.writable) continue;
      if (chunk === null) to.end();
      else to.write(chunk);
    }
    if (queue.length) timer = setTimeout(drain, queue[0].due - Date.now());
  };
  const pass = (chunk, at) => {
    queue.push({ chunk, due: at });
    if (!timer) timer = setTimeout(drain, Math.max(0, queue[0].due - Date.now()));
  };
  from.on("data", (chunk) => {
    due = Math.max(due, stalledUntil, Date.now() + delay + Math.random() * jitter);
    pass(chunk, due);
  });
  // A side that is done sending is passed on after what it sent, half-closed as it was.
  from.on("end", () => pass(null, Math.max(due, Date.now())));
  from.on("close", (broken) => broken && to.destroy());
  from.on("error", () => {});
}

const server = net.createServer({ allowHalfOpen: true }, (device) => {
  if (Date.now() < refusedUntil) return device.destroy();
  const upstream = net.connect({ port: args.target, host: "127.0.0.1", allowHalfOpen: true });
  for (const s of [device, upstream]) sockets.add(s).has(s) && s.on("close", () => sockets.delete(s));
  pipe(device, upstream);
  pipe(upstream, device);
});

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  const [verb, value] = line.trim().split(/\s+/);
  const until = Date.now() + Number(value) * 1000;
  if (verb === "cut") {
    refusedUntil = until;
    for (const s of sockets) s.destroy();
  } else if (verb === "stall") {
    stalledUntil = until;
  } else if (verb === "refuse") {
    refusedUntil = value === "on" ? Infinity : 0;
  }
});

server.listen(0, "127.0.0.1", () => console.log(`fault proxy listening on ${server.address().port}`));
