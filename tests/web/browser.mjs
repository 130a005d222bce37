// The web build in Debian's chromium, driven by playwright-core: the room server hosting the page,
// a phone-sized browser with touch, and a player that touches the game where it says things are.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import net from "node:net";
import path from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

const SOURCE = path.resolve(import.meta.dirname, "../..");
export const WEB_ROOT = path.resolve(SOURCE, process.env.MORRIS_WEB_ROOT ?? "build-web/www");
const WAIT_MS = 60_000;

// Every process a test starts, so none outlives the tests: a server left running would keep the
// runner (and whoever reads its output) waiting after a failed test.
const children = new Set();
process.on("exit", () => {
  for (const child of children) child.kill("SIGKILL");
});

export function spawnChild(command, args, options) {
  const child = spawn(command, args, options);
  children.add(child);
  child.on("exit", () => children.delete(child));
  return child;
}

export async function freePort() {
  const server = net.createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address();
  server.close();
  return port;
}

// Every page of the tests comes from this one address, so the per-address limits are wide.
const WIDE_GUARD = ["--address-connections", "1000", "--matchmake-rate", "100000"];

// The room server on a free loopback port, serving the web build (or another page's folder),
// with `options` of its own; resolves once it listens.

export async function startServer(root = WEB_ROOT, options = []) {
  const port = await freePort();
  const child = spawnChild("node", [path.join(SOURCE, "server/src/main.js"), "--port", String(port), "--web", root,
    ...WIDE_GUARD, ...options],
    { stdio: ["ignore", "pipe", "inherit"] });
  let output = "";
  child.stdout.setEncoding("utf8");
  child.stdout.on("data", (chunk) => { output += chunk; });
  const deadline = Date.now() + 10_000;
  while (!output.includes("listening")) {
    if (child.exitCode !== null || Date.now() > deadline) throw new Error(`the room server did not start: ${output}`);
    await new Promise((r) => setTimeout(r, 50));
  }
  const exited = once(child, "exit");
  // Resolves once the server has gone.
  const stop = () => {
    child.kill();
    return exited;
  };
  return { port, url: `http://127.0.0.1:${port}/`, log: () => output, stop };
}

// Resolves once `fn(arg)`, run in the page, holds. Playwright's own waitForFunction evaluates
// a string, which the page's content security policy refuses.
export async function pageUntil(page, fn, arg, ms = WAIT_MS) {
  const deadline = Date.now() + ms;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > deadline) throw new Error(`the page never came to ${fn}`);
    await page.waitForTimeout(100);
  }
}

// Debian's chromium, headless; the browser build is never downloaded.
const browserOptions = () => ({
  executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
  args: ["--no-sandbox", "--enable-unsafe-swiftshader"],
});

export async function launchBrowser() {
  return chromium.launch(browserOptions());
}

// A browser with a profile of its own in `dir`, as a player's is: the others are private
// windows, where nothing can be installed.
export function launchProfile(dir, options) {
  return chromium.launchPersistentContext(dir, { ...browserOptions(), ...options });
}

// A phone's browser lets sound start only after a touch; headless chromium lets it start at
// once, so each new sound output begins suspended here, as on a phone.
export async function soundAfterTouch(context) {
  await context.addInitScript(() => {
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        this.suspend();
      }
    };
  });
}

// A phone held upright: 360x800 at three device pixels each, so screenshots are 1080x2400.
export const PHONE = { viewport: { width: 360, height: 800 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

export class Player {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on("pageerror", (e) => this.errors.push(e.message));
    // What the page's content security policy refused, if anything.
    this.ready = page.addInitScript(() => {
      window.morrisRefused = [];
      addEventListener("securitypolicyviolation",
        (e) => window.morrisRefused.push(`${e.effectiveDirective} ${e.blockedURI}`));
    });
  }

  refused() {
    return this.page.evaluate(() => window.morrisRefused);
  }

  async open(url) {
    await this.ready;
    await this.page.goto(url);
    await pageUntil(this.page, () => window.morrisFirstFrame);
  }

  // The state of the page's sound output ("suspended" until a touch lets it start).
  sound() {
    return this.page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
  }

  describe() {
    return this.page.evaluate(() => JSON.parse(Module.ccall("morris_describe", "string", [], [])));
  }

  // What the game says of `what` ("point N", "consent" or a node's path): where it is in the
  // page's CSS pixels (the canvas may stand clear of a notch) and a node's text; null when it is
  // not on the screen.
  locate(what) {
    return this.page.evaluate((w) => {
      const spot = JSON.parse(Module.ccall("morris_locate", "string", ["string"], [w]));
      const canvas = document.getElementById("canvas").getBoundingClientRect();
      const scale = canvas.width / document.getElementById("canvas").width;
      return spot && { ...spot, x: canvas.left + spot.x * scale, y: canvas.top + spot.y * scale };
    }, what);
  }

  async where(what) {
    const spot = await this.locate(what);
    if (!spot) throw new Error(`${what} is not on the screen`);
    return spot;
  }

  async untilText(node, text) {
    const deadline = Date.now() + WAIT_MS;
    while ((await this.locate(node))?.text !== text) {
      if (Date.now() > deadline) throw new Error(`${node} never read "${text}"`);
      await this.page.waitForTimeout(100);
    }
  }

  async until(what, holds, ms = WAIT_MS) {
    const deadline = Date.now() + ms;
    for (;;) {
      const state = await this.describe();
      if (holds(state)) return state;
      if (Date.now() > deadline) throw new Error(`still waiting for ${what}: ${JSON.stringify(state)}`);
      await this.page.waitForTimeout(100);
    }
  }

  // Two painted frames: the game has taken what came before.
  frames() {
    return this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }

  async tap(what) {
    const { x, y } = await this.where(what);
    await this.page.touchscreen.tap(x, y);
    await this.frames();
  }

  // A finger pressed on one point, moved over the board and lifted on another.
  async drag(from, to) {
    await this.dragBetween(await this.where(from), await this.where(to));
  }

  // The same between two places on the page, in CSS pixels.
  async dragBetween(a, b) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const touch = (type, p) => cdp.send("Input.dispatchTouchEvent",
      { type, touchPoints: type === "touchEnd" ? [] : [{ x: p.x, y: p.y }] });
    await touch("touchStart", a);
    for (let i = 1; i <= 8; i++) {
      await touch("touchMove", { x: a.x + ((b.x - a.x) * i) / 8, y: a.y + ((b.y - a.y) * i) / 8 });
      await this.page.waitForTimeout(16);
    }
    await touch("touchEnd", b);
    await cdp.detach();
    await this.frames();
  }

  // The browser's back gesture, as the page sees it.
  async back() {
    await this.page.evaluate(() => history.back());
  }
}

// The game is not in the middle of anything: the side to act may touch.
const settled = (s) => s.meTurn === true && s.result === null;

// Plays a script of the game's script language by touches in the browser: `until scene`,
// `until text`, `until turn`, `click`, `tap`, `drag`, `type`, `key back`, `wait` and
// `screenshot` (into `shots`). Against the computer a touch on the board waits first until the
// computer has answered (`againstComputer`), as a player would.
export function playScript(player, file, shots, options = {}) {
  return playLines(player, scriptLines(file), shots, { ...options, file });
}

// A script's commands, without comments and empty lines.
export function scriptLines(file) {
  return readFileSync(file, "utf8").split("\n").map((l) => l.trim()).filter((l) => l && !l.startsWith("#"));
}

export async function playLines(player, lines, shots, { againstComputer = false, file = "script" } = {}) {
  const mayAct = (what) => againstComputer && player.until(what, settled);
  const taken = [];
  for (const line of lines) {
    const [verb, ...words] = line.split(/\s+/);
    const rest = line.slice(verb.length).trim();
    if (verb === "until" && words[0] === "scene") {
      await player.until(line, (s) => s.scene === words[1]);
    } else if (verb === "until" && words[0] === "turn") {
      await player.until(line, settled);
    } else if (verb === "until" && words[0] === "text") {
      await player.untilText(words[1], words.slice(2).join(" "));
    } else if (verb === "click") {
      await player.tap(rest);
    } else if (verb === "tap") {
      await mayAct(line);
      await player.tap(`point ${words[0]}`);
    } else if (verb === "drag") {
      await mayAct(line);
      await player.drag(`point ${words[0]}`, `point ${words[1]}`);
    } else if (verb === "type") {
      await player.page.keyboard.type(rest);
    } else if (verb === "key" && words[0] === "back") {
      await player.back();
    } else if (verb === "wait") {
      await player.page.waitForTimeout(Number(words[0]) * 1000);
    } else if (verb === "screenshot") {
      const shot = path.join(shots, words[0]);
      await player.page.screenshot({ path: shot });
      taken.push(shot);
    } else {
      throw new Error(`${file}: cannot play "${line}" in the browser`);
    }
  }
  return taken;
}

// The window smoke test's check of screenshots: each drawn, not blank.
export function checkShots(shots) {
  const checker = path.resolve(SOURCE, process.env.MORRIS_PNGCHECK ?? "build-asan/tests/smoke/morris-pngcheck");
  execFileSync(checker, ["64", ...shots], { stdio: "inherit" });
}

// A test file's room server and browser, started before its tests and stopped after them, and
// its folders for screenshots below `work`, emptied first.
export function testSession(work) {
  const session = {
    folder(name) {
      const dir = path.join(work, name);
      mkdirSync(dir, { recursive: true });
      return dir;
    },
  };
  before(async () => {
    rmSync(work, { recursive: true, force: true });
    session.server = await startServer();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.stop();
  });
  return session;
}

// The first launch: the consent form, answered, then the title.
export async function answerConsent(player) {
  await player.until("the consent form", (s) => s.scene === "PrivacyPolicyScene");
  await player.page.waitForTimeout(800);
  await player.tap("consent");
  await player.until("the title", (s) => s.scene === "AppNameScene");
}
