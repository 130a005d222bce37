// The web build for a screen reader, read as Chromium's accessibility tree gives it to one: from
// the consent form at the first launch, through a full-screen advertisement, a game against the
// computer played to its result and back to the title, only through the named elements over the
// canvas (the consent form's answers, the board's grid of points, the buttons) and what the
// live region says, each element activated as a screen reader activates it; the game's focus
// ring follows the screen reader's focus.
import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";
import { pageUntil, PHONE, Player, testSession } from "./browser.mjs";

const SOURCE = path.resolve(import.meta.dirname, "../..");
const WORK = `${path.resolve(SOURCE, process.env.MORRIS_WEB_WORK ?? "build-web/smoke")}-access`;
const WAIT_MS = 60_000;

const session = testSession(WORK);

// What a screen reader finds on the page: the buttons by name, the board's cells by row, the
// lines of the live region.
class Reader {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  static async on(page) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Accessibility.enable");
    return new Reader(page, cdp);
  }

  async read() {
    const { nodes } = await this.cdp.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const shown = nodes.filter((n) => !n.ignored);
    const name = (n) => n.name?.value ?? "";
    const role = (n) => n.role?.value;
    const below = (n, want) => (n.childIds ?? []).map((id) => byId.get(id)).filter(Boolean)
      .flatMap((c) => (!c.ignored && want(c) ? [c] : below(c, want)));
    const grid = shown.find((n) => role(n) === "grid" && name(n) === "Board");
    const rows = grid ? below(grid, (n) => role(n) === "row") : [];
    const log = shown.find((n) => role(n) === "log");
    return {
      buttons: shown.filter((n) => role(n) === "button"),
      rows: rows.map((r) => below(r, (n) => role(n) === "button")),
      said: log ? below(log, (n) => role(n) === "StaticText").map(name) : [],
      name,
    };
  }

  // Resolves with the first reading that `holds`.
  async until(what, holds, ms = WAIT_MS) {
    const deadline = Date.now() + ms;
    for (;;) {
      const seen = await this.read();
      if (holds(seen)) return seen;
      if (Date.now() > deadline) throw new Error(`the reader never found ${what}`);
      await this.page.waitForTimeout(150);
    }
  }

  // The element's default action, as a screen reader performs it.
  async activate(node) {
    const { object } = await this.cdp.send("DOM.resolveNode", { backendNodeId: node.backendDOMNodeId });
    await this.cdp.send("Runtime.callFunctionOn", { objectId: object.objectId, functionDeclaration: "function () { this.click(); }" });
  }

  // The screen reader's focus onto the element, as it moves there.
  async focus(node) {
    await this.cdp.send("DOM.focus", { backendNodeId: node.backendDOMNodeId });
  }

  async press(pattern) {
    const seen = await this.until(`a button ${pattern}`, (s) => s.buttons.some((b) => pattern.test(s.name(b))));
    await this.activate(seen.buttons.find((b) => pattern.test(seen.name(b))));
  }
}

const cells = (seen) => seen.rows.flat().map((b) => ({ node: b, label: seen.name(b) }));
const instructions = /^(Place stone|Move stone|Hop stone|Remove opponent stone|Wait for opponent)$/;
const results = /^You (Win|Lose)!/;

describe("the game for a screen reader", () => {
  test("the first launch, an advertisement and a game against the computer are passed through the accessibility tree alone", async () => {
    const context = await session.browser.newContext(PHONE);
    const player = new Player(await context.newPage());
    await player.open(`${session.server.url}?seed=5`);
    const reader = await Reader.on(player.page);
    const names = (s) => s.buttons.map(s.name);

    let seen = await reader.until("the consent form", (s) => names(s).includes("Do not consent"));
    assert.deepEqual(names(seen), ["Consent", "Do not consent"]);
    assert.ok(seen.said.includes("Your privacy. This game shows ads. May we use your data to personalise them?"), seen.said.join(" | "));
    await reader.press(/^Do not consent$/);

    // With this seed the player starts, and leaving at once passes through the advertisement.
    await reader.press(/^Vs Computer, Beat the machine$/);
    await reader.until("the board", (s) => cells(s).length === 24);
    await reader.press(/^Menu$/);
    await reader.press(/^Yes$/);
    seen = await reader.until("the advertisement", (s) => names(s).includes("Close advertisement"));
    assert.deepEqual(names(seen), ["Close advertisement"]);
    assert.deepEqual(cells(seen), []);
    await reader.press(/^Close advertisement$/);

    await reader.press(/^Vs Computer, Beat the machine$/);
    seen = await reader.until("the board", (s) => cells(s).length === 24);
    assert.deepEqual(seen.rows.map((r) => r.length), [3, 3, 3, 6, 3, 3, 3]);
    assert.deepEqual(seen.rows[0].map(seen.name), ["a7, empty", "d7, empty", "g7, empty"]);
    assert.ok(seen.buttons.some((b) => seen.name(b) === "Menu"));

    let draw = 5;
    const pick = (list) => list[(draw = (draw * 1103515245 + 12345) % 2147483648) % list.length];
    let placedOnce = false;
    for (let turn = 0; turn < 400; turn++) {
      seen = await reader.read();
      if (seen.said.some((l) => results.test(l))) break;
      const instruction = seen.said.filter((l) => instructions.test(l)).at(-1);
      const points = cells(seen);
      const marked = (mark) => points.filter((c) => c.label.endsWith(mark));
      let choice = null;
      if (marked(", can be removed").length) choice = pick(marked(", can be removed"));
      else if (marked(", can move here").length) choice = pick(marked(", can move here"));
      else if (instruction === "Place stone") choice = pick(marked(", empty"));
      else if (instruction === "Move stone" || instruction === "Hop stone") {
        choice = pick(points.filter((c) => /, your stone$/.test(c.label)));
      }
      const before = JSON.stringify([points.map((c) => c.label), seen.said]);
      if (!placedOnce && choice && instruction === "Place stone") {
        // The game's focus ring follows the screen reader's focus, and the element keeps it when
        // the page next shows what the game says.
        await reader.focus(choice.node);
        await player.until("the ring on the focused point", (s) => s.focus === choice.label);
        await pageUntil(player.page, () => accessLayer.shown.includes('"focused":true'));
        assert.equal(await player.page.evaluate(() => document.activeElement?.getAttribute("aria-label")), choice.label);
      }
      if (choice) await reader.activate(choice.node);
      // What the game says next: a mark, a stone, a line of the live region.
      seen = await reader.until("the game's answer", (s) => JSON.stringify([cells(s).map((c) => c.label), s.said]) !== before
        || s.said.some((l) => results.test(l)));
      if (!placedOnce && choice && instruction === "Place stone") {
        placedOnce = true;
        const mine = cells(seen).find((c) => c.label.startsWith(choice.label.slice(0, 2)));
        assert.equal(mine.label, `${choice.label.slice(0, 2)}, your stone`);
        assert.ok(seen.said.includes(`You placed a stone on ${choice.label.slice(0, 2)}.`), seen.said.join(" | "));
      }
    }
    seen = await reader.until("the result", (s) => s.said.some((l) => results.test(l)));
    assert.ok(placedOnce, "no stone was placed through the grid");

    await reader.press(/^Leave$/);
    await reader.press(/^Yes$/);
    // Now and then leaving passes through an advertisement first.
    seen = await reader.until("the title", (s) => ["Records", "Close advertisement"].some((n) => names(s).includes(n)));
    if (names(seen).includes("Close advertisement")) await reader.press(/^Close advertisement$/);
    await reader.until("the title", (s) => names(s).includes("Records"));
    assert.deepEqual(player.errors, []);
    await context.close();
  });
});
