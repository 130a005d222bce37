// Opening the play screen: find the elements, fit the board to the screen, build the points and
// tables, and start the game in the chosen mode with a draw of who begins.
#include "Gui/AdManager.h"
#include "Gui/AudioManager.h"
#include "Gui/InformationManager.h"
#include "Play/BandLayout.h"
#include "Play/BoardLayout.h"
#include "Play/PlaySceneManager.h"
#include "Play/SideDisplay.h"
#include "Play/WinCounters.h"
#include "platform/App.h"

namespace morris {

namespace {
// How far down the top rows reach: the lit frame of the online countdown, and a margin.
constexpr float kTopRowsDepth = 500;
}  // namespace

// Resolves the screen's nodes first, because the later steps write through the pointers that
// FindElements stores. FitBoardToScreen must come before the spots are scaled, since it sets the
// boardDistance they are scaled by. StartByMode stays last: it hands out the first turn and needs
// the finished screen.
void PlaySceneManager::Start() {
  app().SetCallReceiver(this);
  FindElements();
  adManager->ShowBannersFor(false);
  resultPanel->activeSelf = false;
  confirmPanel->activeSelf = false;
  FitBoardToScreen();
  InitBoards();
  InitIndexs();
  InitDiagonalIndexs();
  // The scale is relative to a point distance of 500: a distance of 500 gives 1 and a distance of
  // 250 gives 0.5. Both spots share it, so the markers keep their proportion to the grid on any
  // screen.
  spotTf->localScale = {boardDistance / 500, boardDistance / 500, 1};
  spotFromTf->localScale = spotTf->localScale;
  // Set before StartByMode, so the seating is in place when the first turn is given.
  game.seating = {Mode() == kOffline1vs1, IsOnline()};
  StartByMode();
}

void PlaySceneManager::FindElements() {
  platform::App& a = app();
  adManager = &a.Require<AdManager>("AdManager");
  audioManager = &ClickSource(a);
  resultPanel = &a.Require("ResultPanel");
  resultText = &a.Require("Canvas3/ResultPanel/ResultText");
  resultBanner = &a.RequireBelow(*resultPanel, "ResultBanner");
  resultCard.Find(a, *resultPanel);
  againBtn = &a.Require("AgainButton");
  confirmPanel = &a.Require("ConfirmPanel");
  spotTf = &a.Require("SpotSprite");
  spotFromTf = &a.Require("SpotFromSprite");
  remainedSecondMaskImageRtf = &a.Require("RemainedSecondMaskImage");
  turnSignImageRtf = &a.Require("TurnSignImage");
  remainedSecondText = &a.Require("RemainedSecondText");
  instrText = &a.Require("InstructionText");
  toastText = &a.Require("ToastText");
  playPanelImg = &a.Require("PlayPanel");
  meText = &a.Require("MeText");
  opponentText = &a.Require("OpponentText");
  meRestBlockCountText = &a.Require("MeRestBlockCountText");
  opponentRestBlockCountText = &a.Require("OpponentRestBlockCountText");
  meWinCountText = &a.Require("MeWinCountText");
  opponentWinCountText = &a.Require("OpponentWinCountText");
  meBlockImage = &a.Require("MeBlockImage");
  opponentBlockImage = &a.Require("OpponentBlockImage");
  // Both bars carry the same name, so each is looked up below its own side's stone image and not
  // in the whole scene.
  meCountdownBar = &a.RequireBelow(*meBlockImage, "CountdownBar");
  opponentCountdownBar = &a.RequireBelow(*opponentBlockImage, "CountdownBar");
  // The result is not kept. The loop makes a template name that cannot be found show up as the
  // screen opens, instead of in the middle of a game when the first stone or effect is needed.
  for (const std::string* name : {&blockTemplate, &boardTemplate, &removeEffect, &winEffect,
                                  &loseEffect, &removedStoneTemplate}) {
    a.RequireTemplate(*name);
  }
}

// Takes the grid's spacing and start from one fit of the view, then places the background, the top
// rows and the instruction by the same fit, so that they agree with each other. The board counts
// and the view size must be known by now.
void PlaySceneManager::FitBoardToScreen() {
  BoardFit fit =
      FitBoard(app().view().width, app().view().height, horizontalBoardCount, verticalBoardCount);
  boardDistance = fit.grid.distance;
  boardStartPositionX = fit.grid.startX;
  boardStartPositionY = fit.grid.startY;
  // Makes entries 0 and 1 exist, both empty. These are appended, so a second run on the same
  // object would add two more.
  lineIndexLtLt.emplace_back();
  lineIndexLtLt.emplace_back();
  fit.ApplyTo(app().view(), app().Require("Canvas1/BoardBackground"));
  FitTopRowsAbove(app().Require("Canvas2"), fit.backgroundSide, kTopRowsDepth);
  // Read before the text is raised, so the stored height is the one from before that shift.
  instructionLayoutY_ = instrText->rect->anchoredPosition.y;
  RaiseTowardsBoard(*instrText, fit.backgroundSide);
}

void PlaySceneManager::SetWinCountText(platform::Node& text, int count) {
  text.text->content = std::to_string(count);
}

// The two counts come from the counters of the current mode, so a mode never shows another mode's
// wins unless ShownCounters gives them the same key.
void PlaySceneManager::ShowStoredWinCounts() {
  ShownCounterKeys keys = ShownCounters(Mode());
  SetWinCountText(*meWinCountText, app().prefs().GetInt(keys.me));
  // Online there is no key for the opponent. Its text is left alone here and the count comes from
  // the other device through the SetOpponentWinCount call.
  if (!keys.opponent.empty()) {
    SetWinCountText(*opponentWinCountText, app().prefs().GetInt(keys.opponent));
  }
}

void PlaySceneManager::StartByMode() {
  switch (Mode()) {
    case kOffline1vs1:
      StartOffline1vs1();
      break;
    case kOffline1vsAI:
      StartOffline1vsAI();
      break;
    // Whatever is not one of the two offline modes starts as an online game.
    default:
      StartOnline();
      break;
  }
}

// The "me" side is Blue with colour 1 whatever the draw says; the draw settles just who begins.
// Compare StartOffline1vsAI, where the colour follows the draw.
void PlaySceneManager::StartOffline1vs1() {
  ShowTwoPlayerNames(*meText, *opponentText);
  SetBlockColor(1);
  ShowStoredWinCounts();
  remainedSecondText->activeSelf = false;
  if (app().random().Range(1, 3) == 1) {
    MakeMeTurn();
    SetInstruction("Blue : Place stone");
  } else {
    MakeOpponentTurn();
    SetInstruction("Red : Place stone");
  }
}

void PlaySceneManager::StartOffline1vsAI() {
  ShowComputerName(*opponentText);
  ShowStoredWinCounts();
  remainedSecondText->activeSelf = false;
  if (app().random().Range(1, 3) == 1) {
    // The side that begins gets colour 1, so the player has colour 1 when starting and colour 2
    // when the computer starts.
    SetBlockColor(1);
    MakeMeTurn();
    SetInstruction("Place stone");
  } else {
    SetBlockColor(2);
    MakeOpponentTurn();
    SetInstruction("Wait for opponent");
    // The computer has to be set going here, as no tap will come before its first stone. It runs
    // after the colour and the turn are set.
    ProcessAi(1.0f);
  }
}

// Either continues a kept game or begins a new one. In a new game both devices exchange win
// counts, but the host alone draws the colours and the first turn.
void PlaySceneManager::StartOnline() {
  using platform::CallTarget;
  keeper_.Start(app().prefs());
  std::optional<KeptGame>& resumed = InformationManager::Of(app()).resumed;
  if (resumed) {
    StartResumed(*resumed);
    // Cleared after StartResumed, which is given a reference into this optional, so clearing it
    // earlier would destroy the game being read. Leaving it filled would resume the same game
    // again at the next start.
    resumed.reset();
    return;
  }
  ShowStoredWinCounts();
  platform::RoomService& room = app().room();
  // Sent ahead of the host check, so that both devices pass on their own player's count.
  room.SendCall(CallTarget::kOther, "SetOpponentWinCount",
                {app().prefs().GetInt(ShownCounters(Mode()).me)});
  // Two separate draws could disagree. The guest stops here and receives its colour, turn and
  // countdown through the host's calls.
  if (!room.IsHost()) return;
  if (app().random().Range(1, 3) == 1) {
    SetBlockColor(1);
    // The calls mirror the local steps from the guest's view: the host takes colour 1 and the
    // turn, the guest gets colour 2 and sees its opponent's turn. The other branch swaps the
    // roles, so colour 1 begins either way.
    room.SendCall(CallTarget::kOther, "SetBlockColor", {2});
    MakeMeTurn();
    ShowMeCountdown();
    room.SendCall(CallTarget::kOther, "MakeOpponentTurn", {});
    room.SendCall(CallTarget::kOther, "HideMeCountdown", {});
    SetInstruction("Place stone");
  } else {
    SetBlockColor(2);
    room.SendCall(CallTarget::kOther, "SetBlockColor", {1});
    MakeOpponentTurn();
    HideMeCountdown();
    room.SendCall(CallTarget::kOther, "MakeMeTurn", {});
    room.SendCall(CallTarget::kOther, "ShowMeCountdown", {});
    SetInstruction("Wait for opponent");
  }
}

}  // namespace morris
