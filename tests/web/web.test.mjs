// The web build end to end in a real browser on loopback: a game against the computer played by
// touches to its result with sound from the first touch, what a reload keeps, the back gesture and Escape, storage the browser
// refuses, and a browser player meeting a native device in the friend lobby: to the result, quiet for
// three dead-link times, cut for longer than the reconnection window, and with its link cut
// mid-game through a fault proxy and then its page closed and opened again.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import {
  answerConsent, checkShots, PHONE, Player, playLines, playScript, scriptLines, soundAfterTouch,
  spawnChild, startServer, testSession, WEB_ROOT,
} from "./browser.mjs";

const SOURCE = path.resolve(import.meta.dirname, "../..");
const SMOKE = path.join(SOURCE, "tests/smoke");
const WORK = path.resolve(SOURCE, process.env.MORRIS_WEB_WORK ?? "build-web/smoke");

const session = testSession(WORK);

async function phone() {
  const context = await session.browser.newContext(PHONE);
  await soundAfterTouch(context);
  return new Player(await context.newPage());
}

const folder = (name) => session.folder(name);

// A script of the window's language for one headless device of `morris-cli online`: each
// command for device A, the waits on the shared clock, no screenshots.
function headlessScript(file, out) {
  const lines = readFileSync(file, "utf8").split("\n").filter((l) => l.trim() && !l.startsWith("#"));
  const kept = lines.filter((l) => !l.startsWith("screenshot"))
    .map((l) => (l.startsWith("wait ") ? l : `A ${l}`));
  writeFileSync(out, `${kept.join("\n")}\n`);
  return out;
}

// The lines of `file` with `extra` after the first line that begins with each key of `after`.
function scriptWith(file, after, out) {
  const done = new Set();
  const lines = readFileSync(file, "utf8").split("\n").flatMap((line) => {
    const key = Object.keys(after).find((k) => !done.has(k) && line.startsWith(k));
    if (!key) return [line];
    done.add(key);
    return [line, after[key]];
  });
  writeFileSync(out, lines.join("\n"));
  return out;
}

// The fault proxy in front of `server`: its process, and the port it listens on once it does.
function faultProxy(server) {
  const child = spawnChild("node", [path.join(SOURCE, "tests/net/fault-proxy.mjs"), "--target", String(server.port)],
    { stdio: ["pipe", "pipe", "inherit"] });
  const port = new Promise((resolve) => child.stdout.on("data", (c) => {
    const m = /listening on (\d+)/.exec(String(c));
    if (m) resolve(Number(m[1]));
  }));
  return { child, port };
}

// morris-cli online against the real server (`at`, the suite's own unless told); resolves with
// what it printed.
function headlessDevice(script, seed, at = session.server, options = []) {
  const cli = path.resolve(SOURCE, process.env.MORRIS_CLI ?? "build-asan/tools/morris-cli/morris-cli");
  const child = spawnChild(cli, ["online", "--server", `ws://127.0.0.1:${at.port}`, "--seed", String(seed), ...options, script],
    { stdio: ["ignore", "pipe", "pipe"] });
  let out = "";
  let err = "";
  child.stdout.on("data", (c) => { out += c; });
  child.stderr.on("data", (c) => { err += c; });
  return new Promise((resolve, reject) => child.on("close", (code) =>
    (code === 0 ? resolve(out) : reject(new Error(`morris-cli online ended with ${code}: ${err}`)))));
}

describe("the game in a phone's browser", () => {
  test("a game against the computer is played by touches to its result, and the game ends", async () => {
    const shots = folder("vs-computer");
    const player = await phone();
    await player.open(`${session.server.url}?seed=11&ads=fail`);
    await player.page.screenshot({ path: path.join(shots, "00-consent.png") });
    assert.equal(await player.sound(), "suspended");
    await answerConsent(player);
    assert.equal(await player.sound(), "running", "the first touch starts the sound");
    const taken = await playScript(player, path.join(SMOKE, "vs-computer.script"), shots, { againstComputer: true });
    const result = (await player.describe());
    assert.equal(result.scene, "AppNameScene");
    assert.match(JSON.stringify(result.prefs), /"Offline1vsAI(Win|Lose|Draw)Count":1/);
    // The script quits from the title; the page says the game has ended.
    await player.page.waitForSelector("#ended", { state: "visible", timeout: 10_000 });
    // Once the game has ended, the back gesture leaves the page.
    await player.back();
    await player.page.waitForURL("about:blank", { timeout: 10_000 });
    checkShots([path.join(shots, "00-consent.png"), ...taken.filter((s) => !s.endsWith("after-quit.png"))]);
    assert.deepEqual(player.errors, []);
    await player.page.context().close();
  });

  test("a reload keeps the sound switch and the stored game", async () => {
    const shots = folder("reload");
    const player = await phone();
    await player.open(`${session.server.url}?ads=fail`);
    await answerConsent(player);
    await playScript(player, path.join(SMOKE, "restart-1.script"), shots);
    const before = await player.describe();
    assert.equal(before.prefs.AudioOnOff, 0);
    assert.equal(before.stored.filter(Boolean).length, 1);
    await player.open(`${session.server.url}?ads=fail`);
    await player.until("the title after the reload", (s) => s.scene === "AppNameScene");
    const afterReload = await player.describe();
    assert.equal(afterReload.prefs.AudioOnOff, 0);
    assert.deepEqual(afterReload.stored, before.stored);
    await player.page.screenshot({ path: path.join(shots, "02-title-after-reload.png") });
    checkShots([path.join(shots, "01-title-sound-off.png"), path.join(shots, "02-title-after-reload.png")]);
    await player.page.context().close();
  });

  test("the back gesture and Escape act as the back key", async () => {
    const player = await phone();
    await player.open(`${session.server.url}?ads=fail`);
    await answerConsent(player);
    await player.tap("Canvas2/RecordButton");
    await player.until("the records", (s) => s.scene !== "AppNameScene");
    await player.back();
    await player.until("the title again", (s) => s.scene === "AppNameScene");
    await player.page.waitForTimeout(500);
    await player.page.keyboard.press("Escape");
    await player.page.waitForTimeout(500);
    assert.ok(await player.locate("Canvas3/ConfirmPanel/Card/YesButton"), "the quit question is shown");
    assert.equal(new URL(player.page.url()).pathname, "/");
    await player.page.context().close();
  });

  test("the canvas follows the page's size at the device's pixel ratio, and the waiting page sleeps", async () => {
    const shots = folder("sizes");
    const player = await phone();
    await player.open(`${session.server.url}?ads=fail`);
    await answerConsent(player);
    assert.deepEqual((await player.describe()).pixels, [1080, 2400]);
    await player.page.screenshot({ path: path.join(shots, "phone-title.png") });
    // The waiting title asks the browser for no frames; the resize wakes it.
    await player.page.waitForTimeout(1500);
    assert.equal(await player.page.evaluate(() => Browser.mainLoop.scheduler), null, "the loop sleeps");
    // The page turned tablet-shaped, 768 x 1024, at the same three device pixels each.
    await player.page.setViewportSize({ width: 768, height: 1024 });
    await player.until("the tablet's size", (s) => s.pixels[0] === 2304 && s.pixels[1] === 3072, 10_000);
    await player.frames();
    await player.page.screenshot({ path: path.join(shots, "tablet-title.png") });
    checkShots([path.join(shots, "phone-title.png"), path.join(shots, "tablet-title.png")]);
    await player.page.context().close();
  });

  test("a browser player and a native device meet in the friend lobby and play to the result", async () => {
    const shots = folder("online");
    const player = await phone();
    // Seed 2 makes the host, here the browser, draw that it begins, as the two scripts expect.
    await player.open(`${session.server.url}?seed=2&ads=fail`);
    await answerConsent(player);
    const guest = headlessDevice(headlessScript(path.join(SMOKE, "online-guest.script"), path.join(shots, "guest.script")), 4);
    const taken = await playScript(player, path.join(SMOKE, "online-host.script"), shots);
    const guestSaw = JSON.parse(await guest).A;
    const hostSaw = await player.describe();
    assert.match(session.server.log(), /room locked/);
    assert.equal(hostSaw.prefs.OnlineFriendWinCount, 1);
    // Both stored the one game, each from its own side: "m" and "o" change places.
    const mirrored = guestSaw.stored[0].replace(/\b[mo]-/g, (side) => (side === "m-" ? "o-" : "m-"));
    assert.equal(mirrored, hostSaw.stored[0]);
    checkShots(taken);
    await player.page.context().close();
  });

  test("a quiet browser player keeps its link for three dead-link times, waiting and mid-game; cut for longer than the window, the other wins", async () => {
    // Pings and beats every half second and a dead link after 2 s: 7 s of silence is three and a
    // half. A seat is kept for 3 s.
    const quiet = await startServer(WEB_ROOT, ["--ping-interval", "500", "--reconnect-window", "3"]);
    let proxy;
    try {
      const shots = folder("quiet");
      const player = await phone();
      await player.open(`${quiet.url}?seed=2&ads=fail&deadlink=2`);
      await answerConsent(player);
      const guestScript = headlessScript(path.join(SMOKE, "online-guest.script"), path.join(shots, "guest.script"));
      const guest = headlessDevice(guestScript, 4, quiet, ["--dead-link", "2"]);
      const hostScript = scriptWith(path.join(SMOKE, "online-host.script"),
        { "until text InstructionText Wait for opponent": "wait 7", "tap 1": "wait 7" }, path.join(shots, "host.script"));
      await playScript(player, hostScript, shots);
      const guestSaw = JSON.parse(await guest).A;
      const hostSaw = await player.describe();
      assert.equal(hostSaw.prefs.OnlineFriendWinCount, 1);
      assert.equal(guestSaw.stored[0].replace(/\b[mo]-/g, (side) => (side === "m-" ? "o-" : "m-")), hostSaw.stored[0]);
      assert.doesNotMatch(quiet.log(), /consented=false/, "no link dropped before the end");

      // A new game through a fault proxy, whose page link is cut for longer than the window: the
      // native guest wins ("Opponent get out"), the page ends with the network message.
      proxy = faultProxy(quiet);
      // Another origin to the browser: its own store, and the consent form again.
      await player.open(`http://127.0.0.1:${await proxy.port}/?seed=2&ads=fail&deadlink=2`);
      await answerConsent(player);
      // The first lines of the two devices' scripts, in another room: the host's first stone, the
      // guest's first stone; then the guest waits for the host to be given up.
      const opening = (file, count) => scriptLines(path.join(SMOKE, file))
        .filter((l) => !l.startsWith("screenshot")).slice(0, count).map((l) => l.replace("type oak", "type elm"));
      const winnerLines = path.join(shots, "winner-lines.script");
      writeFileSync(winnerLines, [...opening("online-guest.script", 12), "until text InstructionText Opponent get out"].join("\n"));
      const winner = headlessDevice(headlessScript(winnerLines, path.join(shots, "winner.script")), 4, quiet, ["--dead-link", "2"]);
      await playLines(player, opening("online-host.script", 11), shots);
      await player.until("the guest's first stone", (s) => s.record?.split(",").length === 2 && s.meTurn);
      proxy.child.stdin.write("cut 15\n");
      await player.untilText("InstructionText", "Check <br>your network connection");
      const winnerSaw = JSON.parse(await winner).A;
      assert.equal(winnerSaw.prefs.OnlineFriendWinCount, 1);
      assert.equal((await player.describe()).prefs.OnlineFriendLoseCount ?? 0, 0, "a lost link is no lost game");
      await player.page.context().close();
    } finally {
      proxy?.child.kill();
      quiet.stop();
    }
  });

  test("a browser player whose link is cut mid-game, then whose page is closed, comes back and the game plays to its result", async () => {
    // The usual reconnection window: the page opened again must start and rejoin within it.
    const faulty = await startServer(WEB_ROOT, ["--ping-interval", "500"]);
    // The page and its sockets go through a fault proxy; the native guest goes straight.
    const proxy = faultProxy(faulty);
    try {
      const proxyPort = await proxy.port;
      const shots = folder("cut");
      const player = await phone();
      await player.open(`http://127.0.0.1:${proxyPort}/?seed=2&ads=fail&deadlink=2`);
      await answerConsent(player);
      // The guest thinks 4 s over its third stone; meanwhile the host's link is cut for 2 s.
      const guestScript = headlessScript(path.join(SMOKE, "online-guest.script"), path.join(shots, "guest.script"));
      writeFileSync(guestScript, readFileSync(guestScript, "utf8").replace("\nA tap 18\n", "\nwait 4\nA tap 18\n"));
      const guest = headlessDevice(guestScript, 4, faulty, ["--dead-link", "2"]);
      // The host's script stops after its removal; once its link is back and the guest's third stone
      // has come, the page is closed and opened again (as the system ends an app), and it takes
      // the game back from its store and the room.
      const lines = scriptLines(path.join(SMOKE, "online-host.script"));
      const pageClosedAt = lines.indexOf("tap 21") + 1;
      const hosting = playLines(player, lines.slice(0, pageClosedAt), shots);
      await player.until("the guest's third stone to come", (s) => s.record?.split(",").length === 6 && !s.meTurn, 60_000);
      proxy.child.stdin.write("cut 2\n");
      await hosting;
      await player.until("the link back and the guest's third stone", (s) => s.toast === "" && s.meTurn && s.record?.split(",").length === 7);
      assert.match(faulty.log(), /room back id=b2Fr seat=0/);
      const beforeClosing = (await player.describe()).record;
      await player.open(`http://127.0.0.1:${proxyPort}/?seed=2&ads=fail&deadlink=2`);
      await player.until("the game taken back", (s) => s.scene === "PlayScene" && s.record === beforeClosing && s.meTurn);
      await playLines(player, lines.slice(pageClosedAt), shots);
      const guestSaw = JSON.parse(await guest).A;
      const hostSaw = await player.describe();
      assert.equal(faulty.log().match(/room back id=b2Fr seat=0/g).length, 2, "back after the cut and after the page");
      assert.equal(hostSaw.prefs.OnlineFriendWinCount, 1);
      assert.equal(guestSaw.stored[0].replace(/\b[mo]-/g, (side) => (side === "m-" ? "o-" : "m-")), hostSaw.stored[0]);
      await player.page.context().close();
    } finally {
      proxy.child.kill();
      faulty.stop();
    }
  });

  test("storage the browser refuses leaves the game playing from memory, with a notice", async () => {
    const context = await session.browser.newContext(PHONE);
    await context.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("no storage here", "SecurityError"); } });
    });
    const player = new Player(await context.newPage());
    await player.open(`${session.server.url}?ads=fail`);
    await player.page.waitForSelector("#storage", { state: "visible", timeout: 10_000 });
    await answerConsent(player);
    await player.tap("Canvas2/AudioButton");
    await player.until("the sound switch", (s) => s.prefs.AudioOnOff === 0);
    await context.close();
  });
});
