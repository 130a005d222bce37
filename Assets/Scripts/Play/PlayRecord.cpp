// Writing the game record, and storing it when the screen closes.
#include "Gui/InformationManager.h"
#include "Play/GameRecord.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {
// A game is kept once either side has placed its seventh stone.
constexpr int kPlacementsWorthStoring = 7;
}  // namespace

void PlaySceneManager::AppendPlacementToken(int point) {
  if (!sRecord.empty()) {
    AppendToken("p", std::to_string(point));
    return;
  }
  const char* side = meTurn ? "m" : "o";
  if (Mode() == kOffline1vs1) side = meTurn ? "t1" : "t2";
  sRecord = std::string(side) + "-p-" + std::to_string(point);
}

void PlaySceneManager::AppendToken(const std::string& kind, const std::string& points) {
  sRecord += std::string(meTurn ? ",m-" : ",o-") + kind + "-" + points;
}

void PlaySceneManager::StoreRecord() {
  if (meBlockCount < kPlacementsWorthStoring && opponentBlockCount < kPlacementsWorthStoring) {
    return;
  }
  PushRecordIntoSlots(app().prefs(), sRecord);
}

}  // namespace morris
