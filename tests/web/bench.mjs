// node bench.mjs: what a phone downloads for the game's page (gzipped, as the room server sends
// it) and the time from the start of the page's load to its first frame on loopback, beside the
// empty SDL2 page built the same way (build-web/www-empty); and how busy the page's main thread
// is while the game waits on its title.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launchBrowser, PHONE, Player, startServer, WEB_ROOT } from "./browser.mjs";

const LOADS = 5;
const pages = [["the game", WEB_ROOT], ["empty SDL2 page", path.join(path.dirname(WEB_ROOT), "www-empty")]];

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

// The goal for the game's whole download, and what each part weighed (KiB, gzipped) before the
// fonts were cut to the game's characters, the art packed by zlib and the code built for size.
const GOAL_KIB = 1500;
const BEFORE_KIB = { code: 1346, script: 56, fonts: 730, art: 1393, sounds: 358, "scenes and settings": 5,
  icons: 306, page: 7, whole: 4204 };

function download(folder) {
  const sizes = {};
  for (const name of readdirSync(folder)) sizes[name] = gzipSync(readFileSync(path.join(folder, name))).length;
  return sizes;
}

// The packed data file's parts, by the folder each file was packed from (the packager lists the
// files' places in index.js).
function dataParts(folder) {
  const script = readFileSync(path.join(folder, "index.js"), "utf8");
  const data = readFileSync(path.join(folder, "index.data"));
  const parts = {};
  for (const [, name, start, end] of script.matchAll(/"filename":"([^"]+)","start":(\d+),"end":(\d+)/g)) {
    const part = name.startsWith("/fonts/") ? "fonts" : name.startsWith("/Assets/Art/") ? "art"
      : name.startsWith("/Assets/Audio/") ? "sounds" : "scenes and settings";
    (parts[part] ??= []).push(data.subarray(Number(start), Number(end)));
  }
  return Object.fromEntries(Object.entries(parts).map(([part, pieces]) => [part, gzipSync(Buffer.concat(pieces)).length]));
}

// What each part of the game's download weighs, gzipped each on its own.
function parts(folder) {
  const sizes = download(folder);
  const weights = { code: sizes["index.wasm"], script: sizes["index.js"], ...dataParts(folder), icons: 0, page: 0 };
  for (const [name, size] of Object.entries(sizes)) {
    if (name.startsWith("index.")) continue;
    weights[/^icon-.*\.png$/.test(name) ? "icons" : "page"] += size;
  }
  return weights;
}

function printParts(folder) {
  const weights = parts(folder);
  const whole = Object.values(download(folder)).reduce((a, b) => a + b, 0);
  console.log("the game's download   now (gzip)   before");
  for (const [part, size] of Object.entries(weights)) {
    console.log(`  ${part.padEnd(20)}${kib(size).padEnd(13)}${BEFORE_KIB[part]} KiB`);
  }
  console.log(`  ${"the whole".padEnd(20)}${kib(whole).padEnd(13)}${BEFORE_KIB.whole} KiB   goal <= ${GOAL_KIB} KiB`);
}

async function firstFrames(browser, root) {
  const server = await startServer(root);
  const times = [];
  try {
    for (let i = 0; i < LOADS; i++) {
      const context = await browser.newContext(PHONE);
      const player = new Player(await context.newPage());
      await player.open(server.url);
      times.push(await player.page.evaluate(() => window.morrisFirstFrame));
      await context.close();
    }
  } finally {
    server.stop();
  }
  return times.sort((a, b) => a - b);
}

// Main-thread work in seconds while the title waits for five seconds.
async function idleOnTitle(browser) {
  const server = await startServer();
  const context = await browser.newContext(PHONE);
  try {
    const player = new Player(await context.newPage());
    await player.open(`${server.url}?ads=fail`);
    await player.until("the consent form", (s) => s.scene === "PrivacyPolicyScene");
    await player.page.waitForTimeout(800);
    await player.tap("consent");
    await player.until("the title", (s) => s.scene === "AppNameScene");
    await player.page.waitForTimeout(2000);
    const cdp = await context.newCDPSession(player.page);
    await cdp.send("Performance.enable");
    const busy = async () => {
      const { metrics } = await cdp.send("Performance.getMetrics");
      return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
    };
    const start = await busy();
    await player.page.waitForTimeout(5000);
    const end = await busy();
    return { tasks: end.TaskDuration - start.TaskDuration, script: end.ScriptDuration - start.ScriptDuration };
  } finally {
    await context.close();
    server.stop();
  }
}

printParts(WEB_ROOT);
const browser = await launchBrowser();
try {
  console.log("page              download (gzip)   of it: wasm  assets     first frame (median of 5, range)");
  for (const [name, folder] of pages) {
    const sizes = download(folder);
    const total = Object.values(sizes).reduce((a, b) => a + b, 0);
    const times = await firstFrames(browser, folder);
    const median = times[Math.floor(times.length / 2)];
    console.log(`${name.padEnd(18)}${kib(total).padEnd(18)}${kib(sizes["index.wasm"]).padEnd(13)}` +
      `${kib(sizes["index.data"] ?? 0).padEnd(11)}${median.toFixed(0)} ms (${times[0].toFixed(0)}-${times.at(-1).toFixed(0)})`);
  }
  const idle = await idleOnTitle(browser);
  console.log(`idle on the title for 5 s: ${(idle.tasks * 1000).toFixed(0)} ms of main-thread tasks, ` +
    `${(idle.script * 1000).toFixed(0)} ms of it script`);
} finally {
  await browser.close();
}
