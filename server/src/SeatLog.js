// What one seat was sent, numbered from 1, and the newest numbered call taken from it: a device
// that comes back after a drop is sent what it missed, and what it sends again is taken once.
export const LOG_LIMIT = 512; // far more than a game's calls; a longer room keeps its newest

export class SeatLog {
  constructor(limit = LOG_LIMIT) {
    this.limit = limit;
    this.entries = [];
    this.sent = 0;
    this.taken = 0;
  }

  // Numbers a message for this seat and keeps it; returns the payload to send.
  add(type, payload) {
    const numbered = { ...payload, q: ++this.sent };
    this.entries.push({ type, payload: numbered });
    if (this.entries.length > this.limit) this.entries.shift();
    return numbered;
  }

  // Everything after `applied`, the newest number the device says it applied; undefined when
  // some of it has fallen out of the bounded log.
  since(applied) {
    if (applied > this.sent) return [];
    const missed = this.entries.filter((e) => e.payload.q > applied);
    return missed.length === this.sent - applied ? missed : undefined;
  }

  // True for a call numbered `c` not taken before (a device resends what it never saw answered).
  takes(c) {
    if (c <= this.taken) return false;
    this.taken = c;
    return true;
  }
}
