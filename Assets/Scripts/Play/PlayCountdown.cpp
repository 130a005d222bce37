// The online turn countdowns: the *me* countdown, when it runs out, plays a random legal action
// for this device's player; the opponent countdown only keeps the time, since the other device
// times its own player. Both show the seconds and a bar that empties, red in the last seconds,
// and the last few of this device's player's tick and vibrate. Offline games run none; the
// display only marks whose turn it is.
#include <algorithm>

#include "Gui/Vibration.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Rules/Legality.h"
#include "Rules/RuleSet.h"
#include "platform/App.h"

namespace morris {

namespace {

constexpr int kTurnSeconds = 60;
constexpr float kMaskSide = 300;
constexpr float kMaskShrinkPerSecond = 5;
constexpr double kTickSeconds = 1;
const char* const kMeCountdown = "DoMeCountdown";
const char* const kOpponentCountdown = "DoOpponentCountdown";
constexpr int kHurrySeconds = 10;   // the clock turns red
constexpr int kTickingSeconds = 5;  // and ticks for the player whose time it is
constexpr float kBarWidth = 150;
const platform::Color kClockColor{1, 1, 1, 1};
const platform::Color kBarColor{1, 0.8f, 0.3f, 1};
const platform::Color kHurryColor{1, 0.36f, 0.3f, 1};

}  // namespace

void PlaySceneManager::ResetCountdown(bool running) {
  remainedSecond = kTurnSeconds;
  remainedSecondMaskImageRtf->rect->sizeDelta = {kMaskSide, kMaskSide};
  ShowCountdownClock(running);
}

void PlaySceneManager::ShowCountdownClock(bool running) {
  remainedSecondText->text->content = running ? std::to_string(remainedSecond) : "";
  bool hurry = remainedSecond <= kHurrySeconds;
  remainedSecondText->text->color = hurry ? kHurryColor : kClockColor;
  for (platform::Node* bar : {meCountdownBar, opponentCountdownBar}) {
    bar->activeSelf = running && (bar == meCountdownBar) == game.meTurn;
    bar->rect->sizeDelta.x = kBarWidth * float(remainedSecond) / kTurnSeconds;
    bar->picture->color = hurry ? kHurryColor : kBarColor;
  }
}

void PlaySceneManager::StartCountdown(bool me) {
  if (me) {
    app().scheduler().Start(*this, kMeCountdown, kTickSeconds, [this] { DoMeCountdown(); });
  } else {
    app().scheduler().Start(*this, kOpponentCountdown, kTickSeconds,
                            [this] { DoOpponentCountdown(); });
  }
}

void PlaySceneManager::StopCountdowns() {
  app().scheduler().Stop(*this, kMeCountdown);
  app().scheduler().Stop(*this, kOpponentCountdown);
}

// Each start stops both first, so at most one tick of each countdown is ever pending.
void PlaySceneManager::ShowMeCountdown() {
  ResetCountdown(true);
  StopCountdowns();
  StartCountdown(true);
}

void PlaySceneManager::HideMeCountdown() {
  ResetCountdown(true);
  StopCountdowns();
  StartCountdown(false);
}

void PlaySceneManager::ResetAndStartMeCountdown() { ShowMeCountdown(); }

void PlaySceneManager::ResetAndStartOpponentCountdown() { HideMeCountdown(); }

void PlaySceneManager::CloseCountdown() {
  ResetCountdown(false);
  StopCountdowns();
}

void PlaySceneManager::ShrinkCountdownMask() {
  --remainedSecond;
  remainedSecondMaskImageRtf->rect->sizeDelta.y -= kMaskShrinkPerSecond;
}

void PlaySceneManager::DoMeCountdown() {
  if (remainedSecond <= 0) {
    ReachToCountdownEnd();
    return;
  }
  ShrinkCountdownMask();
  ShowCountdownClock(true);
  if (remainedSecond > 0 && remainedSecond <= kTickingSeconds) {
    PlayOneShot(tickAc);
    Vibrate(app(), kTickVibrationMs);
  }
  StartCountdown(true);
}

void PlaySceneManager::DoOpponentCountdown() {
  if (remainedSecond <= 0) return;
  ShrinkCountdownMask();
  ShowCountdownClock(true);
  StartCountdown(false);
}

int PlaySceneManager::Pick(const std::vector<int>& candidates) {
  return candidates[std::size_t(app().random().Range(0, int(candidates.size())))];
}

void PlaySceneManager::PutBackPressedStones() {
  for (BoardHandler* point : bdhList) {
    BlockHandler* stone = point->bh;
    if (!stone || !stone->isPress) continue;
    stone->SetToStartPosition();
    stone->isPress = false;
  }
  app().pointer().SetEnabled(false);
  app().pointer().SetEnabled(true);
}

void PlaySceneManager::ReachToCountdownEnd() {
  SideRules me = game.MeRules();
  // Candidates can only run out for a side left without any action, which the hand-over ends
  // the game for before its countdown starts; nothing is drawn from an empty list.
  if (game.meRemoveStep != 0) {
    std::vector<int> stones = LegalRemovals(game.board, me);
    if (!stones.empty()) Act("RemoveBlock", {Pick(stones)});
  } else if (game.meStep == 3 || game.meStep == 2) {
    PutBackPressedStones();
    std::vector<int> stones = MovableStones(game.board, me);
    if (stones.empty()) return;
    int from = Pick(stones);
    int to = game.meStep == 3 ? Pick(LegalTargets(game.board, me, from))
                              : IsNotEmptyGet_AdjacentRandomEmptyIndex(from);
    Act("MoveBlock", {from, to});
  } else if (game.meStep == 1) {
    std::vector<int> points = LegalPlacements(game.board, me);
    if (!points.empty()) Act("ClickBoard", {Pick(points)});
  }
}

// A random empty neighbour of the stone on pBi, or kNoPoint: the rules say which neighbours its
// side may step to; the draw takes one neighbour at a time until it meets one of them, as it
// always has, so seeded games draw the same numbers.
int PlaySceneManager::IsNotEmptyGet_AdjacentRandomEmptyIndex(int pBi) {
  const SideRules stepping{.color = BlockColorAt(pBi), .step = 2, .placed = kStonesPerSide};
  const std::vector<int> targets = LegalTargets(game.board, stepping, pBi);
  if (targets.empty()) return kNoPoint;
  while (true) {
    int q = Pick(adjacentIndexList[pBi]);
    if (std::binary_search(targets.begin(), targets.end(), q)) return q;
  }
}

}  // namespace morris
