// Opening the play screen: find the elements, fit the board to the screen, build the points and
// tables, and start the game in the chosen mode with a draw of who begins.
#include "Gui/AdManager.h"
#include "Gui/InformationManager.h"
#include "Play/BoardLayout.h"
#include "Play/PlaySceneManager.h"
#include "Play/SideDisplay.h"
#include "platform/App.h"

namespace morris {

void PlaySceneManager::Start() {
  app().SetCallReceiver(this);
  if (platform::Node* ads = app().Find("AdManager")) adManager = ads->Get<AdManager>();
  if (adManager) adManager->ShowBannersFor(false);
  resultPanel = app().Find("ResultPanel");
  resultPanel->activeSelf = false;
  confirmPanel = app().Find("ConfirmPanel");
  confirmPanel->activeSelf = false;
  FindElements();
  FitBoardToScreen();
  InitBoards();
  InitIndexs();
  InitDiagonalIndexs();
  spotTf->localScale = {boardDistance / 500, boardDistance / 500, 1};
  StartByMode();
}

void PlaySceneManager::FindElements() {
  spotTf = app().Find("SpotSprite");
  remainedSecondMaskImageRtf = app().Find("RemainedSecondMaskImage");
  turnSignImageRtf = app().Find("TurnSignImage");
  remainedSecondText = app().Find("RemainedSecondText");
  instrText = app().Find("InstructionText");
  toastText = app().Find("ToastText");
  playPanelImg = app().Find("PlayPanel");
  meText = app().Find("MeText");
  opponentText = app().Find("OpponentText");
  meRestBlockCountText = app().Find("MeRestBlockCountText");
  opponentRestBlockCountText = app().Find("OpponentRestBlockCountText");
}

void PlaySceneManager::FitBoardToScreen() {
  BoardFit fit =
      FitBoard(app().view().width, app().view().height, horizontalBoardCount, verticalBoardCount);
  boardDistance = fit.grid.distance;
  boardStartPositionX = fit.grid.startX;
  boardStartPositionY = fit.grid.startY;
  lineIndexLtLt.emplace_back();
  lineIndexLtLt.emplace_back();
  fit.ApplyTo(app().view(), *app().Find("Canvas1/BoardBackground"));
}

void PlaySceneManager::SetWinCountText(const std::string& path, int count) {
  app().Find(path)->text->content = std::to_string(count);
}

void PlaySceneManager::StartByMode() {
  switch (Mode()) {
    case kOffline1vs1:
      StartOffline1vs1();
      break;
    case kOffline1vsAI:
      StartOffline1vsAI();
      break;
    default:
      StartOnline();
      break;
  }
}

void PlaySceneManager::StartOffline1vs1() {
  ShowTwoPlayerNames(*meText, *opponentText);
  SetBlockColor(1);
  SetWinCountText("MeWinCountText", app().prefs().GetInt("Offline1vs1BlueWinCount"));
  SetWinCountText("OpponentWinCountText", app().prefs().GetInt("Offline1vs1RedWinCount"));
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
  SetWinCountText("MeWinCountText", app().prefs().GetInt("Offline1vsAIWinCount"));
  SetWinCountText("OpponentWinCountText", app().prefs().GetInt("Offline1vsAILoseCount"));
  remainedSecondText->activeSelf = false;
  if (app().random().Range(1, 3) == 1) {
    SetBlockColor(1);
    MakeMeTurn();
    SetInstruction("Place stone");
  } else {
    SetBlockColor(2);
    MakeOpponentTurn();
    SetInstruction("Wait for opponent");
    ProcessAi(1.0f);
  }
}

void PlaySceneManager::StartOnline() {
  using platform::CallTarget;
  std::string key = Mode() == kOnlineAnyone ? "OnlineAnyoneWinCount" : "OnlineFriendWinCount";
  int winCount = app().prefs().GetInt(key);
  SetWinCountText("MeWinCountText", winCount);
  platform::RoomService& room = app().room();
  room.SendCall(CallTarget::kOther, "SetOpponentWinCount", {winCount});
  if (!room.IsHost()) return;
  if (app().random().Range(1, 3) == 1) {
    SetBlockColor(1);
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
