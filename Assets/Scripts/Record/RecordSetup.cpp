// Opening the screen on the list, and opening the replay of the game chosen from it.
#include "Play/GameRecord.h"
#include "Play/SideDisplay.h"
#include "Record/RecordSceneManager.h"
#include "platform/App.h"

namespace morris {

void RecordSceneManager::Start() {
  FindElements();
  boardBackground->activeSelf = false;
  playPanel->activeSelf = false;
  FitBoardToScreen();
  InitBoardsAndBlocks();
  spotTf->localScale = {board.distance / 500, board.distance / 500, 1};
  if (!app().prefs().GetString(RecordSlotKey(1)).empty()) {
    app().Find("NoRecordText")->activeSelf = false;
  }
}

void RecordSceneManager::FindElements() {
  boardBackground = app().Find("Canvas1/BoardBackground");
  playPanel = app().Find("PlayPanel");
  remainedSecondMaskImageRtf = app().Find("RemainedSecondMaskImage");
  turnSignImageRtf = app().Find("TurnSignImage");
  meText = app().Find("MeText");
  opponentText = app().Find("OpponentText");
  meRestBlockCountText = app().Find("MeRestBlockCountText");
  opponentRestBlockCountText = app().Find("OpponentRestBlockCountText");
  beforeBtn = app().Find("BeforeProcessButton");
  nextBtn = app().Find("NextProcessButton");
  recordPanel = app().Find("RecordPanel");
  spotTf = app().Find("SpotSprite");
}

void RecordSceneManager::FitBoardToScreen() {
  BoardFit fit =
      FitBoard(app().view().width, app().view().height, horizontalBlockCount, verticalBoardCount);
  board = fit.grid;
  fit.ApplyTo(app().view(), *boardBackground);
}

platform::Vec3 RecordSceneManager::PointPosition(int pBi) const {
  return board.PointPosition(pBi, kPointDepth);
}

void RecordSceneManager::InitBoardsAndBlocks() {
  // The screen's point template takes no touches: a replay is only watched.
  for (int k = 0; k < kPointCount; ++k) {
    platform::Node& point = app().Instantiate(boardTemplate, PointPosition(k));
    point.localScale = {board.distance / 200, board.distance / 200, 1};
    boardTfList.push_back(&point);
  }
}

void RecordSceneManager::ClickRecordButton(int pRbn) {
  // A replay only ever starts from the list.
  if (!recordPanel->activeSelf) return;
  boardBackground->activeSelf = true;
  playPanel->activeSelf = true;
  recordPanel->activeSelf = false;
  SetUpReplay(app().prefs().GetString(RecordSlotKey(pRbn)));
}

void RecordSceneManager::SetUpReplay(const std::string& record) {
  replay_ = RecordReplay(record);
  if (replay_.twoPlayers()) ShowTwoPlayerNames(*meText, *opponentText);
  ShowSideColors(app(), blockSprites, replay_.ColorOf(true), replay_.ColorOf(false));
  ShowTurn();
}

}  // namespace morris
