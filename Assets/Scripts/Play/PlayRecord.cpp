// Storing the game's record when the screen closes.
#include "Play/GameRecord.h"
#include "Play/PlaySceneManager.h"
#include "Play/RecordInfo.h"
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
  RecordInfo info{winner_, Mode(), app().system().Now()};
  PushRecordIntoSlots(app().prefs(), game.sRecord, WriteRecordInfo(info));
}

}  // namespace morris
