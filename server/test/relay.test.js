import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { startServer, track, until } from "./helpers.js";

// The default limits, and one that lets a whole table of bad messages through to the checks.
let server, lenient;
before(async () => ([server, lenient] = await Promise.all([startServer(), startServer(["--rate-limit", "1000"])])));
after(() => Promise.all([server.stop(), lenient.stop()]));

// Two players in a fresh room, both past their "seat" message.
async function pair(at = server) {
  const host = track(await at.client().joinOrCreate("anyone"));
  const guest = track(await at.client().joinById(host.room.roomId));
  await Promise.all([host.waitFor("seat"), guest.waitFor("seat"), host.waitFor("entered")]);
  return { host, guest, id: host.room.roomId };
}

const dropped = async (at = server) => (await at.health()).dropped;

// Sends one more valid call and waits for it: everything sent before has been handled.
async function settle(sender, receiver) {
  sender.room.send("call", { m: "MakeMeTurn", t: "other", a: [] });
  await until(() => receiver.of("call").some((c) => c.m === "MakeMeTurn"), "the marker call");
}

describe("relay", () => {
  test("a call for the other player reaches only that player, with the sender's seat", async () => {
    const { host, guest } = await pair();
    host.room.send("call", { m: "SetBlockColor", t: "other", a: [2] });
    guest.room.send("call", { m: "SetOpponentWinCount", t: "other", a: [2147483647] });
    assert.deepEqual(await guest.waitFor("call"), [{ m: "SetBlockColor", t: "other", a: [2], seat: 0, q: 1 }]);
    assert.deepEqual(await host.waitFor("call"), [{ m: "SetOpponentWinCount", t: "other", a: [2147483647], seat: 1, q: 1 }]);
    await settle(host, guest);
    assert.equal(host.of("call").length, 1);
    await Promise.all([host.room.leave(), guest.room.leave()]);
  });

  test("calls for all come back to the sender, in one order for both players", async () => {
    const { host, guest } = await pair();
    for (let i = 0; i < 24; i++) {
      host.room.send("call", { m: "ClickBoard", t: "all", a: [i] });
      guest.room.send("call", { m: "MoveBlock", t: "all", a: [i, 23 - i] });
    }
    host.room.send("call", { m: "ReloadPlayScene", t: "all", a: [] });
    const [atHost, atGuest] = await Promise.all([host.waitFor("call", 49), guest.waitFor("call", 49)]);
    assert.deepEqual(atHost, atGuest);
    assert.deepEqual(atHost.map((c) => c.q), [...Array(49).keys()].map((i) => i + 1));
    assert.deepEqual(atHost.filter((c) => c.seat === 0).map((c) => c.a[0]).slice(0, 24), [...Array(24).keys()]);
    assert.deepEqual(atHost.filter((c) => c.seat === 1).map((c) => c.a), [...Array(24).keys()].map((i) => [i, 23 - i]));
    await Promise.all([host.room.leave(), guest.room.leave()]);
  });

  test("the host's loads of a game screen reach the other player with a running count; the rest are dropped", async () => {
    const { host, guest } = await pair();
    const before = await dropped();
    guest.room.send("load", { screen: "PlayScene" });
    host.room.send("load", { screen: "PlayScene" });
    // Screens that exist but are no game's, none that exists, and paths.
    const refused = ["AppNameScene", "NoSuchScene", "../Settings/online", "Prefabs/AdManager", "constructor"];
    for (const screen of refused) host.room.send("load", { screen });
    host.room.send("load", { screen: "PlayScene" });
    assert.deepEqual(await guest.waitFor("load", 2), [{ screen: "PlayScene", n: 1, q: 1 }, { screen: "PlayScene", n: 2, q: 2 }]);
    await settle(guest, host);
    assert.deepEqual(host.of("load"), []);
    assert.equal(await dropped(), before + 1 + refused.length);
    await Promise.all([host.room.leave(), guest.room.leave()]);
  });

  test("malformed messages are dropped and counted, and valid ones still pass", async () => {
    const { host, guest, id } = await pair(lenient);
    const malformed = [
      ["call", { m: "Nope", t: "other", a: [] }], // unknown method
      ["call", { m: "toString", t: "other", a: [] }],
      ["call", { m: "ClickBoard", t: "other", a: [1] }], // wrong target
      ["call", { m: "MakeMeTurn", t: "all", a: [] }],
      ["call", { m: "MoveBlock", t: "all", a: [1] }], // wrong arity
      ["call", { m: "MakeMeTurn", t: "other", a: [0] }],
      ["call", { m: "ClickBoard", t: "all", a: [1.5] }], // not an integer
      ["call", { m: "ClickBoard", t: "all", a: ["1"] }],
      ["call", { m: "ClickBoard", t: "all", a: [null] }],
      ["call", { m: "ClickBoard", t: "all", a: [24] }], // out of range
      ["call", { m: "SetBlockColor", t: "other", a: [0] }],
      ["call", { m: "SetOpponentWinCount", t: "other", a: [-1] }],
      ["call", { m: "SetOpponentWinCount", t: "other", a: [2147483648] }],
      ["call", { m: "ClickBoard", t: "all", a: [1], x: 1 }], // extra or missing keys
      ["call", { m: "ClickBoard", a: [1] }],
      ["call", { m: "ClickBoard", t: "all", a: [1], c: 0 }], // the call's own number: from 1, whole
      ["call", { m: "ClickBoard", t: "all", a: [1], c: -1 }],
      ["call", { m: "ClickBoard", t: "all", a: [1], c: 1.5 }],
      ["call", { m: "ClickBoard", t: "all", a: [1], c: "2" }],
      ["call", { m: "ClickBoard", t: "all", a: [1], c: null }],
      ["call", { m: "ClickBoard", t: "all", a: [1], pad: "x".repeat(600) }], // oversized
      ["call", "ClickBoard"], // not an object
      ["call", [{ m: "ClickBoard", t: "all", a: [1] }]],
      ["call", undefined],
      ["call", 7],
      ["load", { screen: "Play Scene" }], // bad screen names
      ["load", { screen: "x".repeat(33) }],
      ["load", { screen: "" }],
      ["load", "PlayScene"],
      ["close", { now: true }], // close carries nothing
      ["chat", { text: "hi" }], // unknown types
      [7, { m: "ClickBoard", t: "all", a: [1] }],
    ];
    const before = await dropped(lenient);
    for (const [type, payload] of malformed) host.room.send(type, payload);
    host.room.sendBytes("call", new Uint8Array([1, 2, 3]));
    host.room.connection.send(new Uint8Array([0x0d, 0xa4, ...Buffer.from("call"), 0xda, 0xff])); // cut short
    host.room.connection.send(new Uint8Array([0x63]));
    const count = malformed.length + 3;
    await settle(host, guest);
    assert.deepEqual(guest.of("call").map((c) => c.m), ["MakeMeTurn"]);
    assert.deepEqual(host.of("call"), []);
    assert.equal(await dropped(lenient), before + count);
    await Promise.all([host.room.leave(), guest.room.leave()]);
    await until(() => lenient.lines.includes(`room disposed id=${id} dropped=${count}`), "the room's count");
  });

  test("a numbered call sent again is taken once, whatever was sent between", async () => {
    const { host, guest } = await pair();
    const click = (a, c) => host.room.send("call", { m: "ClickBoard", t: "all", a: [a], ...(c && { c }) });
    click(1, 1);
    click(2);
    click(1, 1);
    click(3, 2);
    await settle(host, guest);
    assert.deepEqual(guest.of("call").map((c) => c.a[0]), [1, 2, 3, undefined]);
    await Promise.all([host.room.leave(), guest.room.leave()]);
  });

  test("frames over the rate limit are dropped", async () => {
    const { host, guest } = await pair();
    const before = await dropped();
    const burst = 100;
    for (let i = 0; i < burst; i++) host.room.send("call", { m: "ShowMeCountdown", t: "other", a: [] });
    await until(async () => guest.of("call").length + (await dropped()) - before === burst, "the burst");
    const passed = guest.of("call").length;
    assert.ok(passed > 0 && passed <= 60 && passed < burst, `${passed} passed`);
    await Promise.all([host.room.leave(), guest.room.leave()]);
  });

  test("a client that keeps sending garbage is disconnected and the other player told", async () => {
    const { host, guest, id } = await pair();
    for (let i = 0; i < 200; i++) guest.room.send("call", { m: "Nope", t: "other", a: [i] });
    await settle(host, guest);
    for (let i = 0; i < 300; i++) guest.room.send("call", { m: "Nope", t: "other", a: [i] });
    assert.equal(await guest.left(), 1008);
    assert.deepEqual(await host.waitFor("left"), [{ seat: 1 }]);
    assert.equal(server.lines.filter((l) => l === `room kicked id=${id} seat=1`).length, 1);
    await host.room.leave();
  });
});

describe("players leaving", () => {
  test("the other player is told at once when one leaves", async () => {
    const { host, guest, id } = await pair();
    await guest.room.leave();
    assert.deepEqual(await host.waitFor("left"), [{ seat: 1 }]);
    assert.ok(server.lines.some((l) => l.startsWith(`room left id=${id} seat=1 consented=true`)));
    assert.deepEqual(host.of("away"), []);
    await host.room.leave();
  });
});
