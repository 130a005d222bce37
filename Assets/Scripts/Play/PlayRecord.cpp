// Storing the game's record when the screen closes.
#include "Play/GameRecord.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {
// A game is kept once either side has placed its seventh stone.
constexpr int kPlacementsWorthStoring = 7;
}  // namespace

void PlaySceneManager::StoreRecord() {
  if (game.meBlockCount < kPlacementsWorthStoring &&
      game.opponentBlockCount < kPlacementsWorthStoring) {
    return;
  }
  PushRecordIntoSlots(app().prefs(), game.sRecord);
}

}  // namespace morris
