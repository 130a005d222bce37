// The web build as a phone app in a real browser: what Chromium says of installing it, the
// offline copy (the server gone, a new build), the store shared by two tabs and a reload, the
// splash before the wasm, the notch and the home indicator, touches, vibration and the wake
// lock, and the headers the server sends with the page.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, describe, test } from "node:test";
import {
  answerConsent, checkShots, launchProfile, pageUntil, PHONE, Player, playLines, playScript,
  scriptLines, startServer, testSession, WEB_ROOT,
} from "./browser.mjs";

const SOURCE = path.resolve(import.meta.dirname, "../..");
const SMOKE = path.join(SOURCE, "tests/smoke");
const TWO_PLAYERS = path.join(import.meta.dirname, "two-players.script");
// Beside the other browser tests' folder, which they empty when they start.
const WORK = `${path.resolve(SOURCE, process.env.MORRIS_WEB_WORK ?? "build-web/smoke")}-app`;

const session = testSession(WORK);
const copies = [];
after(() => {
  for (const copy of copies) rmSync(copy, { recursive: true, force: true });
});

async function phone(options = {}) {
  const context = await session.browser.newContext({ ...PHONE, ...options });
  return new Player(await context.newPage());
}

const folder = (name) => session.folder(name);

// A build of its own, to be served by a server of its own and changed as a new build would be.
function copyOfBuild() {
  const copy = mkdtempSync(path.join(tmpdir(), "morris-www-"));
  cpSync(WEB_ROOT, copy, { recursive: true });
  copies.push(copy);
  return copy;
}

// Stamps the build in `root` again, as the build does after linking.
function stamp(root) {
  execFileSync("cmake", [`-DWWW=${root}`, `-DWORKER=${SOURCE}/platform/web/page/service-worker.js`,
    "-P", path.join(SOURCE, "platform/web/StampBuild.cmake")]);
  return readFileSync(path.join(root, "version"), "utf8").trim();
}

// The page's service worker has taken it over, and which build the page is.
async function offlineReady(page) {
  await pageUntil(page, () => navigator.serviceWorker.controller !== null);
  return page.evaluate(() => document.querySelector('meta[name="morris-build"]').content);
}

// The caches the page's origin holds, each with the URLs it keeps.
function cached(page) {
  return page.evaluate(async () => {
    const all = {};
    for (const name of await caches.keys()) {
      all[name] = (await (await caches.open(name)).keys()).map((r) => r.url);
    }
    return all;
  });
}

describe("the game as an app on a phone", () => {
  test("Chromium finds the page installable: name, manifest, icons of the right sizes and types", async () => {
    const dir = mkdtempSync(path.join(tmpdir(), "morris-profile-"));
    copies.push(dir);
    const profile = await launchProfile(dir, PHONE);
    const player = new Player(profile.pages()[0] ?? (await profile.newPage()));
    const page = player.page;
    await player.open(`${session.server.url}?ads=fail`);
    assert.equal(await page.title(), "Nine Men's Morris");
    await offlineReady(page);
    const cdp = await page.context().newCDPSession(page);
    const { url, errors } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
    const manifest = await (await page.request.get(url)).json();
    assert.equal(manifest.name, "Nine Men's Morris");
    assert.equal(manifest.short_name, "Morris");
    assert.equal(new URL(manifest.start_url, url).href, session.server.url);
    assert.ok(["standalone", "fullscreen"].includes(manifest.display), manifest.display);
    assert.equal(manifest.orientation, "portrait");
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    const icons = [];
    for (const icon of manifest.icons) {
      const reply = await page.request.get(new URL(icon.src, url).href);
      assert.equal(reply.status(), 200, icon.src);
      assert.equal(reply.headers()["content-type"], "image/png", icon.src);
      assert.equal(icon.type, "image/png");
      // A PNG's width and height are the first fields of its header chunk.
      const body = await reply.body();
      assert.equal(icon.sizes, `${body.readUInt32BE(16)}x${body.readUInt32BE(20)}`, icon.src);
      icons.push(`${icon.sizes} ${icon.purpose}`);
    }
    assert.deepEqual(icons.sort(), ["192x192 any", "512x512 any", "512x512 maskable"]);
    await cdp.detach();
    await profile.close();
  });

  test("with the server gone the page starts from its offline copy and both offline modes play to their result", async () => {
    const shots = folder("offline");
    const own = await startServer(copyOfBuild());
    const player = await phone();
    await player.open(`${own.url}?seed=11&ads=fail`);
    await offlineReady(player.page);
    await answerConsent(player);
    await own.stop();
    assert.equal((await player.page.request.get(own.url).catch((e) => e)) instanceof Error, true, "the server is gone");

    await player.open(`${own.url}?seed=11&ads=fail`);
    await playScript(player, path.join(SMOKE, "vs-computer.script"), shots, { againstComputer: true });
    assert.match(JSON.stringify((await player.describe()).prefs), /"Offline1vsAI(Win|Lose|Draw)Count":1/);

    await player.open(`${own.url}?ads=fail`);
    await playScript(player, TWO_PLAYERS, shots);
    await player.until("the two-player game's result", (s) => s.result !== null);
    await player.page.screenshot({ path: path.join(shots, "two-players-result.png") });

    // The online modes find no server and say so, as the native game does.
    await player.open(`${own.url}?ads=fail`);
    await player.until("the title", (s) => s.scene === "AppNameScene");
    await player.tap("Canvas2/Modes/OnlineButton");
    await player.untilText("Canvas2/Card/InstructionText", "Check <br>your network connection");
    await player.page.screenshot({ path: path.join(shots, "online-no-network.png") });
    checkShots([path.join(shots, "two-players-result.png"), path.join(shots, "online-no-network.png")]);
    assert.deepEqual(player.errors, []);
    await player.page.context().close();
  });

  test("a new build replaces the offline copy on the next visit, never mixing the files of two builds", async () => {
    const root = copyOfBuild();
    const own = await startServer(root);
    const player = await phone();
    const page = player.page;
    await player.open(`${own.url}?ads=fail`);
    const first = await offlineReady(page);
    assert.deepEqual(Object.keys(await cached(page)), [`morris-${first}`]);

    // The next build changes the page's script.
    appendFileSync(path.join(root, "page.js"), "\n// the next build\n");
    const second = stamp(root);
    assert.notEqual(second, first);
    // A file of the old build is no longer served under its version.
    assert.equal((await page.request.get(`${own.url}index.wasm?v=${first}`)).status(), 404);

    // The next visit starts from the copy it has and fetches the new build beside it.
    await player.open(`${own.url}?ads=fail`);
    await pageUntil(page, (name) => caches.keys().then((k) => k.length === 1 && k[0] === name), `morris-${second}`);
    const kept = (await cached(page))[`morris-${second}`];
    for (const url of kept) {
      const { pathname, searchParams } = new URL(url);
      if (pathname !== "/") assert.equal(searchParams.get("v"), second, url);
    }
    const keptFiles = await page.evaluate(async (name) => {
      const cache = await caches.open(name);
      const text = async (url) => (await cache.match(url)).text();
      return { page: await text("/"), script: await text(`/page.js?v=${name.slice(7)}`) };
    }, `morris-${second}`);
    assert.match(keptFiles.page, new RegExp(`content="${second}"`));
    assert.match(keptFiles.script, /the next build/);

    await player.open(`${own.url}?ads=fail`);
    assert.equal(await offlineReady(page), second);
    assert.deepEqual(player.errors, []);
    await page.context().close();
    await own.stop();
  });

  test("a second tab waits while the first one has the store, then starts with what the first one kept", async () => {
    const context = await session.browser.newContext(PHONE);
    const first = new Player(await context.newPage());
    await first.open(`${session.server.url}?ads=fail`);
    await answerConsent(first);
    await first.tap("Canvas2/AudioButton");
    await first.until("the sound switch", (s) => s.prefs.AudioOnOff === 0);
    await pageUntil(first.page, () => !Module.storePersisting);

    const second = new Player(await context.newPage());
    await second.ready;
    await second.page.goto(`${session.server.url}?ads=fail`);
    await second.page.waitForSelector("#elsewhere", { state: "visible", timeout: 30_000 });
    assert.equal(await second.page.evaluate(() => window.morrisFirstFrame), undefined, "the second tab waits");

    await first.page.close();
    await pageUntil(second.page, () => window.morrisFirstFrame);
    assert.equal(await second.page.isHidden("#elsewhere"), true);
    await second.until("the title with the first tab's answer", (s) => s.scene === "AppNameScene");
    assert.equal((await second.describe()).prefs.AudioOnOff, 0);
    await context.close();
  });

  test("a reload in the middle of a game keeps the store whole", async () => {
    const shots = folder("reload-mid-game");
    const player = await phone();
    await player.open(`${session.server.url}?ads=fail`);
    await answerConsent(player);
    // One game stored and the sound switched off; the script ends by quitting the game.
    await playScript(player, path.join(SMOKE, "restart-1.script"), shots);
    const before = await player.describe();
    await player.open(`${session.server.url}?ads=fail`);
    const lines = scriptLines(TWO_PLAYERS);
    await playLines(player, lines.slice(0, lines.indexOf("wait 0.8")), shots);
    assert.notEqual((await player.describe()).board, ".".repeat(24));
    await player.open(`${session.server.url}?ads=fail`);
    await player.until("the title after the reload", (s) => s.scene === "AppNameScene");
    const afterReload = await player.describe();
    assert.deepEqual(afterReload.stored, before.stored);
    assert.equal(afterReload.prefs.AudioOnOff, before.prefs.AudioOnOff);
    assert.equal(await player.page.isHidden("#storage"), true);
    await player.page.context().close();
  });

  test("the splash in the game's colours, with its loading bar, is painted before the wasm arrives", async () => {
    const player = await phone();
    const page = player.page;
    let release;
    const held = new Promise((r) => { release = r; });
    await page.route(/index\.wasm/, async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${session.server.url}?ads=fail`);
    await pageUntil(page, () => performance.getEntriesByName("first-contentful-paint").length > 0);
    const splash = await page.evaluate(() => ({
      shown: !document.getElementById("loading").hidden,
      icon: document.querySelector("#loading img").naturalWidth,
      bar: getComputedStyle(document.querySelector("#bar div")).backgroundColor,
      started: window.morrisFirstFrame !== undefined,
    }));
    assert.deepEqual(splash, { shown: true, icon: 192, bar: "rgb(245, 185, 50)", started: false });
    const shot = path.join(folder("splash"), "splash.png");
    await page.screenshot({ path: shot });
    checkShots([shot]);
    // A phone turned while the game still loads: the page must not call into the game yet.
    const size = page.viewportSize();
    await page.setViewportSize({ width: size.height, height: size.width });
    await page.setViewportSize(size);
    await page.evaluate(() => new Promise((done) => setTimeout(done, 500)));
    release();
    await pageUntil(page, () => window.morrisFirstFrame);
    assert.equal(await page.isHidden("#loading"), true);
    assert.deepEqual(player.errors, []);
    await page.context().close();
  });

  const NOTCHED = [
    { width: 360, height: 800, insets: { top: 32, bottom: 24, left: 0, right: 0 } },
    { width: 412, height: 915, insets: { top: 40, bottom: 34, left: 0, right: 0 } },
  ];
  for (const { width, height, insets } of NOTCHED) {
    test(`at ${width} x ${height} with a notch the game stays clear of it and of the home indicator`, async () => {
      const shots = folder(`notch-${width}x${height}`);
      const player = await phone({ viewport: { width, height } });
      const page = player.page;
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
      await player.open(`${session.server.url}?ads=fail`);
      await page.screenshot({ path: path.join(shots, "consent.png") });
      await answerConsent(player);
      const canvas = await page.evaluate(() => {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      });
      assert.deepEqual(canvas, { left: 0, top: insets.top, right: width, bottom: height - insets.bottom });
      assert.deepEqual((await player.describe()).pixels, [width * 3, (height - insets.top - insets.bottom) * 3]);
      for (const node of ["Canvas2/AudioButton", "Canvas2/RecordButton", "Canvas2/Modes/VsComputerButton"]) {
        const { y } = await player.where(node);
        assert.ok(y > insets.top && y < height - insets.bottom, `${node} at ${y}`);
      }
      await page.screenshot({ path: path.join(shots, "title.png") });
      await player.tap("Canvas2/Modes/VsComputerButton");
      await player.until("the board", (s) => s.scene === "PlayScene");
      await player.page.waitForTimeout(500);
      await page.screenshot({ path: path.join(shots, "play.png") });
      checkShots(["consent.png", "title.png", "play.png"].map((f) => path.join(shots, f)));
      await cdp.detach();
      await page.context().close();
    });
  }

  test("touches: a second finger is ignored, a touch the system cancels leaves the stone where it was", async () => {
    const player = await phone();
    const page = player.page;
    await player.open(`${session.server.url}?ads=fail`);
    await answerConsent(player);
    const lines = scriptLines(TWO_PLAYERS);
    await playLines(player, lines.slice(0, lines.indexOf("tap 0")), folder("touch"));
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    const at = async (point, id) => ({ ...(await player.where(`point ${point}`)), id });

    // Two fingers at once: the first places Blue's stone, the second does nothing.
    const [first, second] = [await at(0, 1), await at(5, 2)];
    await touch("touchStart", [first]);
    await touch("touchStart", [first, second]);
    await touch("touchEnd", [second]);
    await touch("touchEnd", []);
    await player.frames();
    let state = await player.until("the first stone", (s) => s.board[0] !== ".");
    assert.equal(state.board.replace(/\./g, "").length, 1, state.board);
    assert.equal(state.board[5], ".");

    // The placing phase to its end, then a step that the system cancels halfway.
    await playLines(player, lines.slice(lines.indexOf("tap 0") + 1, lines.indexOf("wait 0.8")), folder("touch"));
    state = await player.until("the moving phase", (s) => s.result === null);
    const board = state.board;
    const [from, to] = [await at(0, 3), await at(9, 3)];
    await touch("touchStart", [from]);
    for (let i = 1; i <= 6; i++) {
      await touch("touchMove", [{ ...from, x: from.x + ((to.x - from.x) * i) / 8, y: from.y + ((to.y - from.y) * i) / 8 }]);
    }
    await touch("touchCancel", []);
    await player.frames();
    await page.waitForTimeout(600);
    state = await player.describe();
    assert.equal(state.board, board, "no move was made");
    // The same drag, lifted, makes the move.
    await player.drag("point 0", "point 9");
    await player.until("the step", (s) => s.board !== board);
    await cdp.detach();
    await page.context().close();
  });

  test("a refused move vibrates, unless the sound is switched off", async () => {
    const player = await phone();
    const page = player.page;
    await page.addInitScript(() => {
      window.morrisVibrations = [];
      navigator.vibrate = (pattern) => window.morrisVibrations.push(pattern) >= 0;
    });
    await player.open(`${session.server.url}?ads=fail`);
    await answerConsent(player);
    const lines = scriptLines(TWO_PLAYERS);
    await playLines(player, lines.slice(0, lines.indexOf("wait 0.8")), folder("vibration"));
    const vibrations = () => page.evaluate(() => window.morrisVibrations.length);
    // Nothing lies left of Blue's stone on 0: the drag is refused.
    const refused = async () => {
      const corner = await player.where("point 0");
      await player.dragBetween(corner, { x: corner.x - 60, y: corner.y });
    };
    await refused();
    await pageUntil(page, () => window.morrisVibrations.length === 1);
    await player.back();
    await player.until("the quit question", (s) => s.confirmPanel);
    await page.waitForTimeout(500);
    await player.tap("Canvas3/ConfirmPanel/Card/YesButton");
    await player.until("the title", (s) => s.scene === "AppNameScene");
    await player.tap("Canvas2/AudioButton");
    await player.until("the sound switched off", (s) => s.prefs.AudioOnOff === 0);
    await playLines(player, lines.slice(0, lines.indexOf("wait 0.8")), folder("vibration"));
    await refused();
    await page.waitForTimeout(800);
    assert.equal(await vibrations(), 1);
    await page.context().close();
  });

  test("the screen is kept on while the game asks, asked for again when the page is shown, and let go at the end", async () => {
    const player = await phone();
    const page = player.page;
    const context = page.context();
    await context.grantPermissions(["screen-wake-lock"]).catch(() => {});
    await player.open(`${session.server.url}?seed=11&ads=fail`);
    await answerConsent(player);
    const awake = () => page.evaluate(() => screenAwake.lock !== null && !screenAwake.lock.released);
    await pageUntil(page, () => screenAwake.lock !== null);
    // Headless Chromium never hides a page, so the test does what a phone does when the player
    // switches away and back: the lock is let go, the page hidden, then shown again.
    const shown = (state) => page.evaluate((s) => {
      Object.defineProperty(document, "visibilityState", { value: s, configurable: true });
      document.dispatchEvent(new Event("visibilitychange", { bubbles: true }));
    }, state);
    await page.evaluate(() => screenAwake.lock.release());
    await shown("hidden");
    await pageUntil(page, () => screenAwake.lock === null);
    await shown("visible");
    await pageUntil(page, () => screenAwake.lock !== null);
    assert.equal(await awake(), true);
    await playScript(player, path.join(SMOKE, "vs-computer.script"), folder("wake"), { againstComputer: true });
    await page.waitForSelector("#ended", { state: "visible", timeout: 10_000 });
    await pageUntil(page, () => screenAwake.lock === null);
    await context.close();
  });

  test("the server sends the page with its caching, compression and content security policy", async () => {
    const player = await phone();
    const page = player.page;
    await player.open(`${session.server.url}?ads=fail`);
    const build = await offlineReady(page);
    const headers = async (url) => (await page.request.get(url, { headers: { "Accept-Encoding": "gzip" } })).headers();
    const year = "public, max-age=31536000, immutable";
    const cases = [
      ["?ads=fail", "no-cache", "text/html; charset=utf-8"],
      ["sw.js", "no-cache", "text/javascript; charset=utf-8"],
      [`index.js?v=${build}`, year, "text/javascript; charset=utf-8"],
      [`index.wasm?v=${build}`, year, "application/wasm"],
      [`index.data?v=${build}`, year, "application/octet-stream"],
      [`manifest.webmanifest?v=${build}`, year, "application/manifest+json"],
    ];
    for (const [file, caching, type] of cases) {
      const h = await headers(`${session.server.url}${file}`);
      assert.equal(h["cache-control"], caching, file);
      assert.equal(h["content-type"], type, file);
      assert.equal(h["content-encoding"], "gzip", file);
      assert.equal(h["x-content-type-options"], "nosniff", file);
    }
    const policy = (await headers(session.server.url))["content-security-policy"];
    assert.match(policy, /default-src 'self'/);
    assert.match(policy, /connect-src 'self'(;|$)/);
    assert.match(policy, /frame-ancestors 'none'/);
    // The game runs under it: the page loaded and nothing was refused.
    await answerConsent(player);
    assert.deepEqual(await player.refused(), []);
    await page.context().close();
  });
});
