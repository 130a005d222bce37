// The end of a game and what follows: the result panel and counters, the rematch, the leave
// confirmation, the way back to the title, and the toast line.
#include <algorithm>

#include "Gui/AdManager.h"
#include "Gui/AudioManager.h"
#include "Gui/ConfirmCard.h"
#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "Play/SideDisplay.h"
#include "Play/WinCounters.h"
#include "platform/App.h"

namespace morris {

namespace {

constexpr float kCardInset = 100;
const platform::Color kToastColor{1, 130.0f / 255, 120.0f / 255, 1};

// Counter raised by a result in each mode; Blue and Red share mode 2, which has no loss.
std::string CounterKey(int mode, bool win, bool meTurn) {
  switch (mode) {
    case kOffline1vsAI:
      return win ? "Offline1vsAIWinCount" : "Offline1vsAILoseCount";
    case kOffline1vs1:
      return win ? (meTurn ? "Offline1vs1BlueWinCount" : "Offline1vs1RedWinCount") : "";
    case kOnlineAnyone:
      return win ? "OnlineAnyoneWinCount" : "OnlineAnyoneLoseCount";
    default:
      return win ? "OnlineFriendWinCount" : "OnlineFriendLoseCount";
  }
}

}  // namespace

void PlaySceneManager::ShowWinResult() { ShowResult(true); }

void PlaySceneManager::ShowLoseResult() { ShowResult(false); }

void PlaySceneManager::ShowResult(bool win) {
  if (resultPanel->activeSelf) return;
  game.Stop();
  resultPanel->activeSelf = true;
  resultText->text->content = win ? "You Win!" : "You Lose!";
  resultBanner->picture->name = win ? winBanner : loseBanner;
  SetInstruction("");
  instrText->SetParent(*resultPanel);
  // On the card the line keeps inside the card's frame, where the layout puts it.
  instrText->rect->sizeDelta.x = resultPanel->rect->sizeDelta.x - kCardInset;
  instrText->rect->anchoredPosition.y = instructionLayoutY_;
  CloseCountdown();
  PlayOneShot(win ? winAc : loseAc);
  // In front of the card, over its ribbon, where the player looks.
  app().InstantiateIn(*resultPanel, win ? winEffect : loseEffect).localRotation = {0, 180, 0};
  DecideResult(win);
  FillResultCard(win);
  AnnounceResult();
}

void PlaySceneManager::AnnounceResult() {
  std::string said = resultText->text->content;
  // Two players on one device: the card names the winning colour.
  platform::Node& winner = app().RequireBelow(*resultPanel, "WinnerName");
  if (winner.activeSelf) said += " " + winner.text->content + " won.";
  app().Announce(said);
}

void PlaySceneManager::DecideResult(bool win) {
  if (resultDecided_) return;
  resultDecided_ = true;
  game.Stop();
  IncreaseResultCounter(win);
  ShowStoredWinCounts();
  if (IsOnline()) SetWinCountText(*opponentWinCountText, OpponentWins(win));
  // Nobody is to act any more: the turn sign and the countdown go, the winner's name is lit.
  bool meWon = win && (Mode() != kOffline1vs1 || game.meTurn);
  winner_ = meWon ? 'm' : 'o';
  ShowSideToAct(meWon, *remainedSecondMaskImageRtf, *turnSignImageRtf, *meText, *opponentText);
  turnSignImageRtf->activeSelf = false;
  remainedSecondMaskImageRtf->activeSelf = false;
  remainedSecondText->activeSelf = false;
}

int PlaySceneManager::OpponentWins(bool win) const {
  ShownCounterKeys keys = ShownCounters(Mode());
  // Online the other device raises its own player's count as it shows its win.
  return keys.opponent.empty() ? (win ? opponentWinCount : OneMore(opponentWinCount))
                               : app().prefs().GetInt(keys.opponent);
}

void PlaySceneManager::FillResultCard(bool win) {
  ShownCounterKeys keys = ShownCounters(Mode());
  ResultSide me{meText->text->content, StonePicture(game.meBlockColor),
                app().prefs().GetInt(keys.me)};
  ResultSide opponent{opponentText->text->content, StonePicture(game.opponentBlockColor),
                      OpponentWins(win)};
  // Both colours share one device: the card says which of them won.
  ResultSide winner;
  if (Mode() == kOffline1vs1 && win) winner = game.meTurn ? me : opponent;
  resultCard.Show(winner, me, opponent);
}

std::string PlaySceneManager::StonePicture(byte pBc) const {
  return pBc == 1 || pBc == 2 ? blockSprites[pBc - 1] : std::string();
}

void PlaySceneManager::IncreaseResultCounter(bool win) {
  std::string key = CounterKey(Mode(), win, game.meTurn);
  if (key.empty()) return;
  app().prefs().SetInt(key, OneMore(app().prefs().GetInt(key)));
}

void PlaySceneManager::ToggleConfirmPanel() {
  if (!confirmPanel->activeSelf) PlayOneShot(confirmPanelAc);
  ToggleConfirmCard(app(), *confirmPanel, *adManager);
}

void PlaySceneManager::ClickConfirmYesButton() {
  audioManager->PlayClick();
  if (IsOnline() && app().room().InRoom()) {
    app().room().LeaveRoom();
    return;
  }
  // Offline, or the connection is gone and there is no room left to leave.
  if (IsOnline()) app().room().Disconnect();
  LeaveToTitle();
}

void PlaySceneManager::LeaveToTitle() {
  adManager->HideRecBanner();
  bool showAdvertisement = app().random().Range(0, 4) == 0;
  if (showAdvertisement) {
    adManager->ShowInterstitial();
  } else {
    app().LoadScreen("AppNameScene");
  }
}

void PlaySceneManager::ClickAgainButton() {
  audioManager->PlayClick();
  againBtn->activeSelf = false;
  if (!IsOnline()) {
    app().LoadScreen("PlayScene");
    return;
  }
  if (app().room().IsHost() && receiveRematch) {
    app().room().SendCall(platform::CallTarget::kAll, "ReloadPlayScene", {});
    return;
  }
  requestRematch = true;
  SetInstruction("Wait for rematch");
  app().room().SendCall(platform::CallTarget::kOther, "ReceiveRematch", {});
}

void PlaySceneManager::ShowToast(const std::string& pSt) {
  using platform::TweenProperty;
  if (app().tweens().IsTweening(*toastText)) {
    app().tweens().Kill(*toastText);
    ResetToastText();
  }
  toastText->text->content = pSt;
  toastText->parent()->activeSelf = true;
  app().tweens().Play(*toastText,
                      {{TweenProperty::kAnchoredY, 2, {0, 20, 0}, platform::Ease::kInQuint}});
  app().tweens().Play(*toastText,
                      {{TweenProperty::kTextAlpha, 2, {0, 0, 0}, platform::Ease::kInQuint}},
                      [this] { ResetToastText(); });
}

void PlaySceneManager::PlaceToastNear(platform::Vec3 world) {
  platform::Node& area = *toastText->parent();
  const platform::View& view = app().view();
  const float unitsPerPixel = 1 / view.PixelsPerCanvasUnit();
  const platform::Vec2 pixel = view.WorldToScreen(world);
  const float stoneRadius = boardDistance * 0.5f * view.PixelsPerWorldUnit() * unitsPerPixel;
  const platform::Vec2 size = area.rect->sizeDelta;
  // Just above the stone, kept whole on the screen.
  const float halfRoom = std::max(0.0f, view.CanvasWidth() / 2 - size.x / 2);
  const float x = std::clamp((pixel.x - view.width / 2) * unitsPerPixel, -halfRoom, halfRoom);
  const float y = std::min((view.height - pixel.y) * unitsPerPixel + stoneRadius + size.y / 2,
                           platform::kCanvasHeight - size.y);
  area.rect->anchoredPosition = {x, y, 0};
}

void PlaySceneManager::ResetToastText() {
  toastText->parent()->activeSelf = false;
  toastText->text->content = "";
  toastText->rect->anchoredPosition = {0, 0, 0};
  toastText->text->color = kToastColor;
}

}  // namespace morris
