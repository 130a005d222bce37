// Opening the screen on the list, and opening the replay of the game chosen from it.
#include "Gui/AudioManager.h"
#include "Play/BandLayout.h"
#include "Play/GameRecord.h"
#include "Play/SideDisplay.h"
#include "Record/RecordSceneManager.h"
#include "platform/App.h"

namespace morris {

// The order matters: FindElements fills the element pointers that the later steps dereference, and
// FitBoardToScreen sets the grid from which InitBoardsAndBlocks takes the point positions and
// marker scales.
void RecordSceneManager::Start() {
  FindElements();
  boardBackground->activeSelf = false;
  playPanel->activeSelf = false;
  FitBoardToScreen();
  InitBoardsAndBlocks();
  spotTf->localScale = {board.distance / 500, board.distance / 500, 1};
  // Slot 1 alone decides for the whole list: noRecordText is hidden as soon as that slot holds any
  // text, damaged or not.
  if (!app().prefs().GetString(RecordSlotKey(1)).empty()) noRecordText->activeSelf = false;
}

void RecordSceneManager::FindElements() {
  platform::App& a = app();
  audioManager = &ClickSource(a);
  boardBackground = &a.Require("Canvas1/BoardBackground");
  playPanel = &a.Require("PlayPanel");
  remainedSecondMaskImageRtf = &a.Require("RemainedSecondMaskImage");
  turnSignImageRtf = &a.Require("TurnSignImage");
  meText = &a.Require("MeText");
  opponentText = &a.Require("OpponentText");
  meRestBlockCountText = &a.Require("MeRestBlockCountText");
  opponentRestBlockCountText = &a.Require("OpponentRestBlockCountText");
  meBlockImage = &a.Require("MeBlockImage");
  opponentBlockImage = &a.Require("OpponentBlockImage");
  beforeBtn = &a.Require("BeforeProcessButton");
  nextBtn = &a.Require("NextProcessButton");
  stepText = &a.Require("StepText");
  recordPanel = &a.Require("RecordPanel");
  noRecordText = &a.Require("NoRecordText");
  spotTf = &a.Require("SpotSprite");
  for (const std::string* name : {&blockTemplate, &boardTemplate, &removeEffect}) {
    a.RequireTemplate(*name);
  }
}

void RecordSceneManager::FitBoardToScreen() {
  BoardFit fit =
      FitBoard(app().view().width, app().view().height, horizontalBlockCount, verticalBoardCount);
  // Kept as a member because PointPosition and the marker scales read it after this call; the rest
  // of the fit is used only here.
  board = fit.grid;
  fit.ApplyTo(app().view(), *boardBackground);
  for (platform::Node* button : {beforeBtn, nextBtn})
    RaiseTowardsBoard(*button, fit.backgroundSide);
}

platform::Vec3 RecordSceneManager::PointPosition(int pBi) const {
  return board.PointPosition(pBi, kPointDepth);
}

void RecordSceneManager::InitBoardsAndBlocks() {
  // The screen's point template takes no touches: a replay is only watched.
  for (int k = 0; k < kPointCount; ++k) {
    platform::Node& point = app().Instantiate(boardTemplate, PointPosition(k));
    // The size follows the spacing of the grid: a distance of 100 gives a scale of 0.5.
    point.localScale = {board.distance / 200, board.distance / 200, 1};
    boardTfList.push_back(&point);
  }
}

void RecordSceneManager::ClickRecordButton(int pRbn) {
  // A replay only ever starts from the list, and never from a damaged record.
  StoredRecord stored = ReadRecordSlot(app().prefs(), pRbn);
  // The active flag of recordPanel tells the list from a replay. Once a replay is open a second
  // choice is ignored, and hiding the panel below also makes GoBackScene return to the list
  // instead of the title.
  if (!recordPanel->activeSelf || stored.damaged) return;
  boardBackground->activeSelf = true;
  app().tweens().FadeIn(*playPanel);
  recordPanel->activeSelf = false;
  SetUpReplay(stored.text);
}

void RecordSceneManager::SetUpReplay(const std::string& record) {
  // A new replay has no action on the board yet, so no stone is created here. It must be in place
  // before the names and colours below are chosen from it.
  replay_ = RecordReplay(record);
  if (replay_.twoPlayers()) ShowTwoPlayerNames(*meText, *opponentText);
  ShowSideColors(*meBlockImage, *opponentBlockImage, blockSprites, replay_.ColorOf(true),
                 replay_.ColorOf(false));
  ShowTurn();
  ShowProgress();
}

}  // namespace morris
