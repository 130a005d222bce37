// Size and rate limits per client, and the count of everything dropped: per client, per room and
// for the whole process.
let droppedInProcess = 0;

export function droppedTotal() {
  return droppedInProcess;
}

export class ClientLimits {
  constructor(limits) {
    this.limits = limits;
    this.windowStart = -Infinity;
    this.inWindow = 0;
    this.dropped = 0;
  }

  // Whether a frame of `size` bytes arriving at `now` (ms) fits the limits; it uses up rate either way.
  admits(size, now) {
    if (now - this.windowStart >= 1000) {
      this.windowStart = now;
      this.inWindow = 0;
    }
    this.inWindow++;
    return size <= this.limits.maxBytes && this.inWindow <= this.limits.maxRate;
  }

  // Counts one dropped frame; true for the one that takes the client past its allowance, so a client
  // whose frames keep arriving while it is being disconnected is disconnected once.
  drop() {
    droppedInProcess++;
    this.dropped++;
    return this.dropped === this.limits.maxDrops + 1;
  }
}
