// One line per room event. Only ids, seats and counts: never what players send.
export function logRoom(event, roomId, details = {}) {
  const extra = Object.entries(details).map(([k, v]) => ` ${k}=${v}`).join("");
  console.log(`room ${event} id=${roomId}${extra}`);
}
