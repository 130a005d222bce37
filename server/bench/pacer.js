// Keeps one client's frames under the room server's rate limit, as a real player always is: at
// most `perSecond` frames in any second; a frame that would go over waits, and frames keep order.
export class Pacer {
  constructor(perSecond) {
    this.cap = perSecond;
    this.times = [];
    this.queue = [];
    this.timer = undefined;
  }

  // Notes a frame sent now, whether or not it went through `run`.
  note(now = performance.now()) {
    this.times.push(now);
    if (this.times.length > this.cap) this.times.shift();
  }

  // Calls `send` (which sends one frame) as soon as the limit allows.
  run(send) {
    this.queue.push(send);
    if (this.timer === undefined) this.pump();
  }

  pump() {
    this.timer = undefined;
    while (this.queue.length > 0) {
      if (this.times.length === this.cap) {
        const wait = this.times[0] + 1000 - performance.now();
        if (wait > 0) {
          this.timer = setTimeout(() => this.pump(), Math.ceil(wait));
          return;
        }
      }
      this.queue.shift()();
    }
  }

  cancel() {
    clearTimeout(this.timer);
    this.queue = [];
  }
}
