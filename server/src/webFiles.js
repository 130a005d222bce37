// The web build's files, served beside the rooms so that one process hosts both the page and the
// games. Only files inside the folder are served, to GET and HEAD, and none reached through a link
// that leads out of it; each is read once and kept, with its gzipped form for browsers that take
// it, until the file changes, and requests that arrive while a file is being read share that
// reading. A file asked for under a version (NAME?v=VERSION) is served only when that is the
// folder's build version (its file `version`), so no cache ever keeps one build's file under
// another's version.
import { readFile, realpath, stat } from "node:fs/promises";
import path from "node:path";
import { promisify } from "node:util";
import { gzip } from "node:zlib";
import { askedVersion, webHeaders } from "./webHeaders.js";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".json": "application/json",
};

const gzipped = promisify(gzip);

// The file a request path names inside `root`, or undefined for anything that would leave it.
export function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return undefined;
  }
  if (decoded.includes("\0") || decoded.split("/").includes("..")) return undefined;
  const file = path.resolve(root, `.${decoded.endsWith("/") ? `${decoded}index.html` : decoded}`);
  return file.startsWith(root + path.sep) ? file : undefined;
}

// `readBody` reads one file; tests count the readings.
export function webFiles(folder, readBody = readFile) {
  const root = path.resolve(folder);
  const realRoot = realpath(root).catch(() => root);
  const kept = new Map(); // real file -> {mtimeMs, ready: promise of {body, zipped}}

  async function read(file) {
    const body = await readBody(file);
    return { body, zipped: await gzipped(body) };
  }

  async function load(file) {
    const real = await realpath(file);
    if (!real.startsWith((await realRoot) + path.sep)) return undefined;
    const info = await stat(real);
    if (!info.isFile()) return undefined;
    let entry = kept.get(real);
    if (!entry || entry.mtimeMs !== info.mtimeMs) {
      entry = { mtimeMs: info.mtimeMs, ready: read(real) };
      kept.set(real, entry);
      entry.ready.catch(() => kept.get(real) === entry && kept.delete(real));
    }
    return entry.ready;
  }

  async function buildVersion() {
    const entry = await load(path.join(root, "version")).catch(() => undefined);
    return entry?.body.toString().trim();
  }

  // Answers the request and resolves true when it named one of the files, else resolves false.
  return async function serve(req, res) {
    if (req.method !== "GET" && req.method !== "HEAD") return false;
    const file = fileFor(root, req.url);
    const entry = file && (await load(file).catch(() => undefined));
    if (!entry) return false;
    const version = askedVersion(req.url);
    if (version !== undefined && version !== (await buildVersion())) return false;
    const zip = /\bgzip\b/.test(req.headers["accept-encoding"] ?? "");
    const body = zip ? entry.zipped : entry.body;
    res.writeHead(200, {
      "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
      "Content-Length": body.length,
      ...webHeaders(version !== undefined),
      ...(zip ? { "Content-Encoding": "gzip" } : {}),
      Vary: "Accept-Encoding",
    });
    res.end(req.method === "HEAD" ? undefined : body);
    return true;
  };
}
