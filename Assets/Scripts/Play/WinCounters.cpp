/*
 * Maps a mode to the keys of its stored win counts and raises a count without overflowing.
 */
#include "Play/WinCounters.h"

#include <limits>

#include "Gui/InformationManager.h"

namespace morris {

ShownCounterKeys ShownCounters(int mode) {
  switch (mode) {
    case kOffline1vsAI:
      // Against the computer its count is the player's losses.
      return {"Offline1vsAIWinCount", "Offline1vsAILoseCount"};
    case kOffline1vs1:
      return {"Offline1vs1BlueWinCount", "Offline1vs1RedWinCount"};
    case kOnlineAnyone:
      return {"OnlineAnyoneWinCount", ""};
    // Any mode not named above shares the friend counter.
    default:
      return {"OnlineFriendWinCount", ""};
  }
}

int OneMore(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

}  // namespace morris
