// What the judgement after every action shows: mills and removals, the end of the game, which
// stones take touches, the instruction line and the hand-over of the turn. The rules decide in
// the game; this only plays what they said.
#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Play/StoneFeedback.h"
#include "platform/App.h"

namespace morris {

namespace {

constexpr float kAiTurnWait = 1.0f;
// Longer than the mill animation, whose steps add up to 0.3 + 0.7 + 0.2 + 0.2 = 1.4 seconds.
constexpr float kAiRemovalWait = 2.0f;
// What ended the game, marked on its stones.
const std::string kMillMark = "stone_mill";
const std::string kBlockedMark = "stone_blocked";

}  // namespace

// Judges the current game with pBi as the point last acted on. When that yields no events, Play
// leaves the game and the screen as they are.
void PlaySceneManager::CheckCompletion(int pBi) { Play(JudgeAfter(game, pBi)); }

// Play stores the new game before showing its events, so each case reads the state after the whole
// action, not the state at its own event.
void PlaySceneManager::ShowEvent(const GameEvent& event) {
  using Kind = GameEvent::Kind;
  switch (event.kind) {
    case Kind::kPlaced:
      ShowPlaced(event.point);
      break;
    case Kind::kMoved:
      ShowMoved(event.point, event.to);
      break;
    case Kind::kRemoved:
      ShowRemoved(event.point);
      break;
    case Kind::kMillClosed:
      ShowMill(event);
      break;
    case Kind::kRemovalDue:
      ShowRemovalDue();
      break;
    case Kind::kGameEnded:
      ShowGameEnd(event);
      break;
    case Kind::kTurnHandedOver:
      event.me ? ShowTurnPassedToMe() : ShowTurnPassedToOpponent();
      break;
    case Kind::kPhaseChanged:
      break;  // the hand-over that follows shows the new phase
  }
}

// All three points must already hold their stones in bdhList, so the placement or move that closed
// the mill has to be shown before it.
void PlaySceneManager::ShowMill(const GameEvent& mill) {
  AnimateThreeBlockCompletion(bdhList[mill.point]->bh->node());
  AnimateThreeBlockCompletion(bdhList[mill.line[0]]->bh->node());
  AnimateThreeBlockCompletion(bdhList[mill.line[1]]->bh->node());
}

void PlaySceneManager::MarkEnd(const std::vector<GameEvent>& events) {
  using Kind = GameEvent::Kind;
  bool byMill = false;
  // The whole list is searched, so an action that closes two mills gets both marked. A closed mill
  // takes precedence: blocked stones are marked only when there was none.
  for (const GameEvent& event : events) {
    if (event.kind != Kind::kMillClosed) continue;
    MarkClosingMill(event);
    byMill = true;
  }
  if (byMill) return;
  // The game ends after its winner's action: the other side is left without one.
  MarkBlockedStones(events.back().me ? game.opponentBlockColor : game.meBlockColor);
}

void PlaySceneManager::MarkClosingMill(const GameEvent& mill) {
  // The mill's own mark says where the last move went.
  spotTf->activeSelf = false;
  for (int k : {mill.point, mill.line[0], mill.line[1]}) {
    if (auto* feedback = bdhList[k]->bh->node().Get<StoneFeedback>()) feedback->MarkEnd(kMillMark);
  }
}

// Marks every stone of the colour, so the caller must know that the side as a whole is stuck;
// RunAiTurn calls it directly for a computer that cannot step.
void PlaySceneManager::MarkBlockedStones(byte pBc) {
  for (BoardHandler* point : bdhList) {
    if (!point->bh || point->bh->blockColor != pBc) continue;
    if (auto* feedback = point->bh->node().Get<StoneFeedback>()) feedback->MarkEnd(kBlockedMark);
  }
}

void PlaySceneManager::AnimateThreeBlockCompletion(platform::Node& pTf) {
  using platform::Ease;
  using platform::TweenProperty;
  PlayOneShot(threeBlockAc);
  // The scale read here is both the base of the growth and the value the last step returns to: 0.8
  // grows to 1.2 and comes back to 0.8.
  platform::Vec3 scale = pTf.localScale;
  platform::Vec3 grown{scale.x * 1.5f, scale.y * 1.5f, scale.z};
  app().tweens().Play(pTf, {{TweenProperty::kWait, 0.3f, {}, Ease::kLinear},
                            {TweenProperty::kLocalScale, 0.7f, grown, Ease::kOutQuart},
                            {TweenProperty::kWait, 0.2f, {}, Ease::kLinear},
                            {TweenProperty::kLocalScale, 0.2f, scale, Ease::kOutQuart}});
}

void PlaySceneManager::ShowRemovalDue() {
  int mode = Mode();
  if (game.meTurn) {
    SetInstruction(mode == kOffline1vs1 ? "Blue : Remove opponent stone" : "Remove opponent stone");
    if (IsOnline()) {
      ResetAndStartMeCountdown();
      // Sent by the device whose player removes; the other one returns early below and restarts
      // its clock through this call.
      app().room().SendCall(platform::CallTarget::kOther, "ResetAndStartOpponentCountdown", {});
    }
    // The stones to be removed take the touches, so the opponent's are enabled and the player's
    // own are not. Red's removal on a shared device does the reverse.
    SetStoneColliders(false, true);
    return;
  }
  // The other device drives its own player's removal online.
  if (IsOnline()) return;
  if (mode == kOffline1vs1) {
    SetInstruction("Red : Remove opponent stone");
    SetStoneColliders(true, false);
  } else {
    ProcessAi(kAiRemovalWait);
  }
}

void PlaySceneManager::ShowGameEnd(const GameEvent& end) {
  // On a shared device either side's victory is shown as a win, whatever end.me says.
  FinishGame(Mode() == kOffline1vs1 || end.me, end.delaySeconds);
}

void PlaySceneManager::FinishGame(bool win, float delaySeconds) {
  // The panel becomes a touch target at once, not after the delay, so it is already in place while
  // the final position is still on view.
  playPanelImg->touchTarget = true;
  DecideResult(win);
  app().scheduler().Invoke(*this, win ? "ShowWinResult" : "ShowLoseResult", delaySeconds);
}

void PlaySceneManager::ShowTurnPassedToOpponent() {
  // Both colours are switched off first, and the shared-device case then switches Red's back on.
  // In step 1 they stay off, since placing touches points and not stones.
  SetStoneColliders(false, false);
  MakeOpponentTurn();
  switch (Mode()) {
    case kOffline1vs1: {
      static const char* const kRedTexts[] = {"", "Red : Place stone", "Red : Move stone",
                                              "Red : Hop stone"};
      if (game.opponentStep >= 2) {
        EnableOrDisableEqualColorBlockColliders(game.opponentBlockColor, true);
      }
      // The step is the index into the texts, so it must stay within 0 to 3.
      SetInstruction(kRedTexts[game.opponentStep]);
      break;
    }
    case kOffline1vsAI:
      SetInstruction("Wait for opponent");
      ProcessAi(kAiTurnWait);
      break;
    default:
      SetInstruction("Wait for opponent");
      // Despite its name this also starts the countdown for the opponent's turn.
      HideMeCountdown();
      break;
  }
}

void PlaySceneManager::ShowTurnPassedToMe() {
  SetStoneColliders(true, false);
  MakeMeTurn();
  // Takes back what SetStoneColliders has just enabled, so the player's stones take touches from
  // step 2 on but not while placing.
  if (game.meStep == 1) EnableOrDisableEqualColorBlockColliders(game.meBlockColor, false);
  static const char* const kPhaseTexts[] = {"", "Place stone", "Move stone", "Hop stone"};
  std::string text = kPhaseTexts[game.meStep];
  if (Mode() == kOffline1vs1) text = "Blue : " + text;
  SetInstruction(text);
  if (IsOnline()) ShowMeCountdown();
}

}  // namespace morris
