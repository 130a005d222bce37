// Colyseus answers a join of a room whose process died with its catch-all code (4213), after it
// has found the process dead and cleared that process's rooms from the shared store. To a player
// such a room is gone like any other: 4212, which the game reads as "no room of that name".
import { ErrorCode, matchMaker, ServerError } from "@colyseus/core";

let wrapped = false;

export function answerVanishedRoomsAsMissing() {
  if (wrapped) return;
  wrapped = true;
  const controller = matchMaker.controller;
  const invoke = controller.invokeMethod;
  controller.invokeMethod = async function (method, roomId, ...rest) {
    try {
      return await invoke.call(this, method, roomId, ...rest);
    } catch (e) {
      if (method !== "joinById" || e.code !== ErrorCode.MATCHMAKE_UNHANDLED) throw e;
      // A room still listed failed for another reason, which keeps its code.
      if ((await matchMaker.query({ roomId })).length > 0) throw e;
      throw new ServerError(ErrorCode.MATCHMAKE_INVALID_ROOM_ID, `room "${roomId}" not found`);
    }
  };
}
