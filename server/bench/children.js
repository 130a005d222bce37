// Child processes for the benchmark: started on a free loopback port, ready once they print their
// listening line, stopped with SIGTERM; and a child's resident memory.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import net from "node:net";

const READY_MS = 15_000;

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Spawns `node script args` and resolves with the child once a stdout line matches `ready`. Output
// keeps being read afterwards (the server logs every room event), so the pipe never fills up.
export function startNode(script, args, ready) {
  const child = spawn(process.execPath, [script, ...args], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let buffered = "";
    const timer = setTimeout(() => reject(new Error(`${script} did not start`)), READY_MS);
    const onData = (chunk) => {
      buffered += chunk;
      if (ready.test(buffered)) {
        clearTimeout(timer);
        buffered = "";
        child.stdout.off("data", onData);
        child.stdout.resume();
        resolve(child);
      } else {
        buffered = buffered.slice(-4096);
      }
    };
    child.stdout.setEncoding("utf8");
    child.stdout.on("data", onData);
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${script} exited with ${code} before it was ready`));
    });
  });
}

export async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return child.exitCode;
  child.kill("SIGTERM");
  const [code, signal] = await once(child, "exit");
  return code ?? signal;
}

// Resident set size in KiB.
export function rssKiB(pid) {
  try {
    const status = readFileSync(`/proc/${pid}/status`, "utf8");
    return Number(/^VmRSS:\s+(\d+) kB/m.exec(status)[1]);
  } catch {
    return Number(execFileSync("ps", ["-o", "rss=", "-p", String(pid)], { encoding: "utf8" }).trim());
  }
}

// CPU time (user + system) a process has used so far, in ms.
// NaN where /proc is missing.
export function cpuMs(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return ((Number(fields[11]) + Number(fields[12])) * 1000) / 100; // utime, stime in 1/100 s
  } catch {
    return NaN;
  }
}
