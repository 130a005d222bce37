// The page's files kept for play without a network. Each build has its own cache, named by the
// build's version (stamped in by the build); a new build's worker fetches its whole set, checks
// that every file is of its build, and only then takes over and drops the older caches, so the
// files of two builds never mix.
"use strict";
const BUILD = "@BUILD@";
const CACHE = `morris-${BUILD}`;
const PAGE = "./";
const FILES = [PAGE, ...@FILES@.map((name) => `${name}?v=${BUILD}`)];

async function fetchBuild() {
  const requests = FILES.map((file) => new Request(file, { cache: "reload" }));
  const replies = await Promise.all(requests.map((request) => fetch(request)));
  const failed = replies.find((reply) => !reply.ok);
  if (failed) throw new Error(`${failed.url} answered ${failed.status}`);
  // The server answers other builds' versioned files with 404; the page is checked here.
  const page = await replies[0].clone().text();
  if (!page.includes(`name="morris-build" content="${BUILD}"`)) {
    throw new Error("the page is of another build");
  }
  const cache = await caches.open(CACHE);
  await Promise.all(requests.map((request, i) => cache.put(request, replies[i])));
}

self.addEventListener("install", (event) => {
  event.waitUntil(fetchBuild().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("morris-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

const pagePath = new URL(PAGE, location).pathname;
const isPage = (url) => url.pathname === pagePath || url.pathname === `${pagePath}index.html`;

// The build's own files come from its cache, a visit to the page (with any query) included;
// anything else (the room server's health check) goes to the network.
self.addEventListener("fetch", (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(isPage(url) ? PAGE : request);
    return kept ?? fetch(request);
  })());
});
