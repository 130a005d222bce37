// The headers of the web build's files. A file asked for under the build's version
// (NAME?v=VERSION, as the page and its service worker ask) never changes, so a browser keeps it
// for a year; the page, the service worker and anything asked for without a version are asked
// for again each time. The page may load only the game's own files and talk only to its own
// server (fetch and WebSocket of the same origin); the wasm is compiled, nothing else evaluated.
export const CONTENT_SECURITY_POLICY = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "connect-src 'self'",
  "img-src 'self'",
  "style-src 'self'",
  "worker-src 'self'",
  "manifest-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join("; ");

const YEAR_SECONDS = 365 * 24 * 3600;

export function webHeaders(versioned) {
  return {
    "Cache-Control": versioned ? `public, max-age=${YEAR_SECONDS}, immutable` : "no-cache",
    "Content-Security-Policy": CONTENT_SECURITY_POLICY,
    "X-Content-Type-Options": "nosniff",
    "Referrer-Policy": "no-referrer",
  };
}

// The version a request asks for (the `v` of its query), or undefined.
export function askedVersion(url) {
  const query = url.indexOf("?");
  return query < 0 ? undefined : new URLSearchParams(url.slice(query + 1)).get("v") ?? undefined;
}
