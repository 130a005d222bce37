// A private room that players meet in by typing the same name. The name is claimed atomically in
// the presence store (shared by all processes with Redis), so a taken name can't be created twice.
import { ServerError } from "@colyseus/core";
import { isValidName, MAX_NAME_LENGTH, roomIdForName } from "./friendName.js";
import { MatchRoom } from "./MatchRoom.js";

const NAME_TAKEN = 4300;
const NAME_INVALID = 4301;

// The claim expires unless refreshed, so a crashed process can't hold a name forever.
const CLAIM_SECONDS = 30;
const REFRESH_MS = 10_000;

export class FriendRoom extends MatchRoom {
  async onCreate(options) {
    if (!isValidName(options.name)) {
      throw new ServerError(NAME_INVALID, `room name must be 1 to ${MAX_NAME_LENGTH} characters`);
    }
    const id = roomIdForName(options.name);
    const key = `friend-room:${id}`;
    if ((await this.presence.incr(key)) !== 1) throw new ServerError(NAME_TAKEN, "room name already in use");
    // Set only once owned: onDispose also runs for a room whose onCreate threw.
    this.claim = key;
    await this.presence.expire(key, CLAIM_SECONDS);
    this.roomId = id;
    await this.setPrivate(true);
    super.onCreate(options);
    this.every(REFRESH_MS, () => this.presence.expire(key, CLAIM_SECONDS));
  }

  async onDispose() {
    if (this.claim) await this.presence.del(this.claim);
    super.onDispose();
  }
}
