// The web build's files served beside the rooms: only what is inside the folder, with its type,
// gzipped for browsers that take it, and a changed file served anew.
import { test } from "node:test";
import assert from "node:assert/strict";
import { once } from "node:events";
import { mkdtempSync, mkdirSync, symlinkSync, writeFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { gunzipSync } from "node:zlib";
import { fileFor, webFiles } from "../src/webFiles.js";
import { startServer } from "./helpers.js";

function folder() {
  const root = mkdtempSync(path.join(tmpdir(), "morris-web-"));
  mkdirSync(path.join(root, "www"));
  writeFileSync(path.join(root, "www/index.html"), "<title>Nine Men's Morris</title>");
  writeFileSync(path.join(root, "www/index.wasm"), Buffer.from([0, 97, 115, 109]));
  writeFileSync(path.join(root, "secret.txt"), "outside");
  return root;
}

async function serving(root, readBody = readFile) {
  const serve = webFiles(path.join(root, "www"), readBody);
  const server = http.createServer(async (req, res) => {
    if (!(await serve(req, res))) res.writeHead(404).end();
  });
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  const base = `http://127.0.0.1:${server.address().port}`;
  // node's fetch asks for gzip itself; a raw request shows what was sent.
  const get = (url, headers = {}, method = "GET") => new Promise((resolve, reject) => {
    http.request(`${base}${url}`, { headers, method }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject).end();
  });
  return { get, close: () => server.close() };
}

test("request paths that would leave the folder name no file", () => {
  const root = "/srv/www";
  const cases = [
    ["/", "/srv/www/index.html"],
    ["/index.wasm?v=2", "/srv/www/index.wasm"],
    ["/a%20b.js", "/srv/www/a b.js"],
    ["/../secret.txt", undefined],
    ["/../www-old/index.html", undefined], // a sibling folder whose name starts with the root's
    ["/%2e%2e/secret.txt", undefined],
    ["/x/..%2f..%2fsecret.txt", undefined],
    ["/nul%00.js", undefined],
    ["/%E0%A4%A", undefined],
  ];
  for (const [url, expected] of cases) assert.equal(fileFor(root, url), expected, url);
});

test("the page's files are served with their types, gzipped when asked, and only they", async () => {
  const root = folder();
  const { get, close } = await serving(root);
  try {
    const page = await get("/");
    assert.equal(page.status, 200);
    assert.equal(page.headers["content-type"], "text/html; charset=utf-8");
    assert.equal(page.body.toString(), "<title>Nine Men's Morris</title>");
    const wasm = await get("/index.wasm", { "Accept-Encoding": "gzip, deflate" });
    assert.equal(wasm.headers["content-type"], "application/wasm");
    assert.equal(wasm.headers["content-encoding"], "gzip");
    assert.deepEqual([...gunzipSync(wasm.body)], [0, 97, 115, 109]);
    const head = await get("/index.html", {}, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    for (const url of ["/../secret.txt", "/%2e%2e/secret.txt", "/missing.js", "/index.html/"]) {
      assert.equal((await get(url)).status, 404, url);
    }
    assert.equal((await get("/index.html", {}, "POST")).status, 404);
    writeFileSync(path.join(root, "www/index.html"), "changed");
    assert.equal((await get("/index.html")).body.toString(), "changed");
  } finally {
    close();
  }
});

test("each kind of file goes with the type a browser needs, a folder is no file, and nothing is cached stale", async () => {
  const root = folder();
  const types = [
    ["index.js", "text/javascript; charset=utf-8"],
    ["page.css", "text/css; charset=utf-8"],
    ["index.data", "application/octet-stream"],
    ["manifest.webmanifest", "application/manifest+json"],
    ["icon.svg", "image/svg+xml"],
    ["icon.png", "image/png"],
    ["settings.json", "application/json"],
    ["notes.unknown", "application/octet-stream"],
  ];
  for (const [name] of types) writeFileSync(path.join(root, "www", name), name);
  mkdirSync(path.join(root, "www", "assets"));
  const { get, close } = await serving(root);
  try {
    for (const [name, type] of types) {
      const file = await get(`/${name}`);
      assert.equal(file.headers["content-type"], type, name);
      assert.equal(file.headers["cache-control"], "no-cache", name);
      assert.equal(file.headers.vary, "Accept-Encoding", name);
    }
    assert.equal((await get("/assets")).status, 404);
  } finally {
    close();
  }
});

test("links that lead out of the folder are not followed; links inside it are", async () => {
  const root = folder();
  mkdirSync(path.join(root, "outside"));
  writeFileSync(path.join(root, "outside/page.js"), "outside");
  symlinkSync(path.join(root, "secret.txt"), path.join(root, "www/secret.js"));
  symlinkSync(path.join(root, "outside"), path.join(root, "www/assets"));
  symlinkSync("index.html", path.join(root, "www/start.html"));
  const { get, close } = await serving(root);
  try {
    for (const url of ["/secret.js", "/assets/page.js"]) assert.equal((await get(url)).status, 404, url);
    assert.equal((await get("/start.html")).body.toString(), "<title>Nine Men's Morris</title>");
  } finally {
    close();
  }
});

// The page loads only the game's own files and talks only to its own server; the wasm is
// compiled, nothing else evaluated, and nothing embeds the page.
const PAGE_POLICY = {
  "default-src": "'self'",
  "script-src": "'self' 'wasm-unsafe-eval'",
  "connect-src": "'self'",
  "img-src": "'self'",
  "style-src": "'self'",
  "worker-src": "'self'",
  "manifest-src": "'self'",
  "object-src": "'none'",
  "base-uri": "'none'",
  "form-action": "'none'",
  "frame-ancestors": "'none'",
};
const policyOf = (header) => Object.fromEntries(header.split("; ").map((d) => [d.split(" ")[0], d.split(" ").slice(1).join(" ")]));

test("files of the build's version are kept long, other versions are not found, the rest is asked again", async () => {
  const root = folder();
  writeFileSync(path.join(root, "www/version"), "abc123\n");
  writeFileSync(path.join(root, "www/sw.js"), "// worker");
  const { get, close } = await serving(root);
  const year = "public, max-age=31536000, immutable";
  const cases = [
    ["/index.wasm?v=abc123", 200, year],
    ["/index.wasm?v=abc124", 404],
    ["/index.wasm?v=", 404],
    ["/index.wasm?other=1&v=abc123", 200, year],
    ["/index.wasm", 200, "no-cache"],
    ["/?seed=11&ads=fail", 200, "no-cache"],
    ["/sw.js", 200, "no-cache"],
    ["/missing.js?v=abc123", 404],
  ];
  try {
    for (const [url, status, caching] of cases) {
      const reply = await get(url);
      assert.equal(reply.status, status, url);
      if (status !== 200) continue;
      assert.equal(reply.headers["cache-control"], caching, url);
      assert.deepEqual(policyOf(reply.headers["content-security-policy"]), PAGE_POLICY, url);
      assert.equal(reply.headers["x-content-type-options"], "nosniff", url);
      assert.equal(reply.headers["referrer-policy"], "no-referrer", url);
    }
    // A new build's version takes over at once.
    writeFileSync(path.join(root, "www/version"), "def456\n");
    assert.equal((await get("/index.wasm?v=abc123")).status, 404);
    assert.equal((await get("/index.wasm?v=def456")).status, 200);
  } finally {
    close();
  }
});

test("without a build version every versioned request is refused", async () => {
  const { get, close } = await serving(folder());
  try {
    assert.equal((await get("/index.wasm?v=abc123")).status, 404);
    assert.equal((await get("/index.wasm")).status, 200);
  } finally {
    close();
  }
});

test("the room server with a web folder serves the page beside its readiness answer", async () => {
  const server = await startServer(["--web", path.join(folder(), "www")]);
  try {
    const page = await fetch(`${server.http}/`);
    assert.equal(page.status, 200);
    assert.equal(await page.text(), "<title>Nine Men's Morris</title>");
    assert.equal((await fetch(`${server.http}/index.wasm`)).status, 200);
    assert.equal((await fetch(`${server.http}/missing.js`)).status, 404);
    assert.equal((await server.health()).status, "ok");
  } finally {
    await server.stop();
  }
});

test("requests that arrive together for a file not yet read share one reading", async () => {
  const root = folder();
  let readings = 0;
  const { get, close } = await serving(root, (file) => {
    readings++;
    return readFile(file);
  });
  try {
    const replies = await Promise.all(Array.from({ length: 50 }, () => get("/index.wasm")));
    assert.ok(replies.every((r) => r.status === 200));
    assert.equal(readings, 1);
  } finally {
    close();
  }
});
