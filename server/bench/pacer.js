// Keeps one client's frames under the room server's rate limit, as a real player always is: frames
// at least 1/perSecond s apart, evenly rather than in bursts; a frame that comes too soon waits,
// and frames keep their order.
export class Pacer {
  constructor(perSecond) {
    this.gap = 1000 / perSecond;
    this.last = -Infinity;
    this.queue = [];
    this.timer = undefined;
  }

  // Notes a frame sent now, whether or not it went through `run`.
  note(now = performance.now()) {
    this.last = now;
  }

  // Calls `send` (which sends one frame) as soon as the limit allows.
  run(send) {
    this.queue.push(send);
    if (this.timer === undefined) this.pump();
  }

  pump() {
    this.timer = undefined;
    while (this.queue.length > 0) {
      const wait = this.last + this.gap - performance.now();
      if (wait > 0) {
        this.timer = setTimeout(() => this.pump(), Math.ceil(wait));
        return;
      }
      this.queue.shift()(); // which calls note()
    }
  }

  cancel() {
    clearTimeout(this.timer);
    this.queue = [];
  }
}
