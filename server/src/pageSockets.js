// A browser page never sees WebSocket pings, so it counts the room's beats as signs of a live
// link; the device app hears the pings themselves and needs no beats. A browser always names the
// page's origin when it opens a WebSocket, so a socket opened with an Origin header is a page's.
export function markPageSockets(wss) {
  wss.on("connection", (socket, req) => {
    socket.fromPage = req.headers.origin !== undefined;
  });
}

// Whether a room's client came in through a page's socket.
export function isPage(client) {
  return client.ref?.fromPage === true;
}
