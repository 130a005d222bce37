// One line per room event or socket fault. Only ids, seats, addresses and counts: never what
// players send.
function fields(details) {
  return Object.entries(details).map(([k, v]) => ` ${k}=${v}`).join("");
}

export function logRoom(event, roomId, details = {}) {
  console.log(`room ${event} id=${roomId}${fields(details)}`);
}

export function logSocket(event, address, details = {}) {
  console.log(`socket ${event} address=${address}${fields(details)}`);
}
