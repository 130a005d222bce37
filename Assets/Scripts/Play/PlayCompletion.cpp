// The judgement after every action: mills and removals, the end of the game, phase changes,
// which stones take touches, the instruction line and the hand-over of the turn.
#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/BoardTopology.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {

// Decides what follows once a stone has been placed, moved or removed. CheckCompletion surveys the
// side not acting and takes the first outcome that fits: a mill wins or earns a removal, a side
// without a step loses, and otherwise the turn passes. Until the hand-over flips meTurn, it names
// the side that just acted, and the helpers rely on that. A removal keeps the turn and comes back
// through CheckCompletion with the emptied point.
constexpr float kReductionWinDelay = 1.5f;
constexpr float kBlockadeWinDelay = 0.5f;
constexpr float kAiTurnWait = 1.0f;
constexpr float kAiRemovalWait = 2.0f;

}  // namespace

bool PlaySceneManager::IsNotEmpty_TwoEqualBc(int pBi, bool pAni) {
  BlockHandler* stone = bdhList[pBi]->bh;
  if (!stone) return false;
  bool mill = false;
  // Both lines are tried without an early exit, so a stone that closes two mills animates both.
  for (int line = 0; line < 2; ++line) {
    const auto& pair = lineIndexLtLt[line][pBi];
    byte c = stone->blockColor;
    // Past this test both partners hold stones of this colour, so their bh can be followed below.
    if (BlockColorAt(pair[0]) != c || BlockColorAt(pair[1]) != c) continue;
    mill = true;
    if (pAni) {
      AnimateThreeBlockCompletion(stone->node());
      AnimateThreeBlockCompletion(bdhList[pair[0]]->bh->node());
      AnimateThreeBlockCompletion(bdhList[pair[1]]->bh->node());
    }
  }
  return mill;
}

void PlaySceneManager::AnimateThreeBlockCompletion(platform::Node& pTf) {
  using platform::Ease;
  using platform::TweenProperty;
  PlayOneShot(threeBlockAc);
  platform::Vec3 scale = pTf.localScale;
  platform::Vec3 grown{scale.x * 1.5f, scale.y * 1.5f, scale.z};
  // The waits and scalings add up to 0.3 + 0.7 + 0.2 + 0.2 = 1.4 seconds, just within
  // kReductionWinDelay and kAiRemovalWait.
  app().tweens().Play(pTf, {{TweenProperty::kWait, 0.3f, {}, Ease::kLinear},
                            {TweenProperty::kLocalScale, 0.7f, grown, Ease::kOutQuart},
                            {TweenProperty::kWait, 0.2f, {}, Ease::kLinear},
                            {TweenProperty::kLocalScale, 0.2f, scale, Ease::kOutQuart}});
}

PlaySceneManager::DefenderSurvey PlaySceneManager::SurveyDefender() const {
  // The defender is the side whose turn it is not, so this has to run before the turn is handed
  // over.
  byte defenderColor = meTurn ? opponentBlockColor : meBlockColor;
  DefenderSurvey survey;
  for (int k = 0; k < kPointCount; ++k) {
    if (BlockColorAt(k) != defenderColor) continue;
    ++survey.stones;
    survey.anyCanStep = survey.anyCanStep || IsNotEmpty_AdjacentEmpty(k);
    if (!IsNotEmpty_TwoEqualBc(k)) ++survey.stonesOutsideMills;
  }
  return survey;
}

void PlaySceneManager::CheckCompletion(int pBi) {
  DefenderSurvey defender = SurveyDefender();
  // The counts are stones ever placed and do not drop on a removal. Without this condition a side
  // with few stones early in placing would already lose.
  bool allPlaced = meBlockCount == 9 && opponentBlockCount == 9;
  // After a removal pBi is empty, so no mill is found and play goes on to the checks below.
  if (IsNotEmpty_TwoEqualBc(pBi, true)) {
    // A mill against three stones wins at once, without a removal being played.
    if (defender.stones <= 3 && allPlaced) {
      EndGame(kReductionWinDelay);
    } else {
      SetUpRemoval(defender);
    }
    return;
  }
  // With three stones or fewer the defender may be about to hop, so that case is left to the next
  // test.
  if (defender.stones >= 4 && !defender.anyCanStep && allPlaced) {
    EndGame(kBlockadeWinDelay);
    return;
  }
  if (allPlaced && !defender.anyCanStep && DefenderStepsAfterHandOver(defender)) {
    // A side handed a turn without any action loses as a blockaded one does (online: decided
    // alike on both devices, and its countdown would have nothing to play).
    EndGame(kBlockadeWinDelay);
    return;
  }
  if (meTurn) {
    PassTurnFromMe(defender);
  } else {
    PassTurnFromOpponent(defender);
  }
}

// Foretells the phase change in PassTurnFromMe and PassTurnFromOpponent, so the three must change
// together. Example: the mover places its ninth stone while the defender, already in step 2, has
// three stones. Only the mover advances, the defender must still step, and the answer is true.
bool PlaySceneManager::DefenderStepsAfterHandOver(const DefenderSurvey& defender) const {
  byte moverStep = meTurn ? meStep : opponentStep;
  int moverPlaced = meTurn ? meBlockCount : opponentBlockCount;
  byte defenderStep = meTurn ? opponentStep : meStep;
  // The hand-over moves only one side on: the mover out of placing, else the defender to hops.
  bool moverMovesOn = moverStep == 1 && moverPlaced == kStonesPerSide;
  bool defenderHops = !moverMovesOn && defender.stones <= 3 && defenderStep == 2;
  return defenderStep == 2 && !defenderHops;
}

void PlaySceneManager::SetUpRemoval(const DefenderSurvey& defender) {
  // 2 means every defender stone stands in a mill, so stones in mills may be taken; 1 limits the
  // choice to stones outside mills.
  byte removeStep = defender.stonesOutsideMills == 0 ? 2 : 1;
  int mode = Mode();
  if (meTurn) {
    meRemoveStep = removeStep;
    SetInstruction(mode == kOffline1vs1 ? "Blue : Remove opponent stone" : "Remove opponent stone");
    if (IsOnline()) {
      ResetAndStartMeCountdown();
      app().room().SendCall(platform::CallTarget::kOther, "ResetAndStartOpponentCountdown", {});
    }
    // The turn stays with this side, and only the other side's stones take touches.
    SetStoneColliders(false, true);
    return;
  }
  // The other device drives its own player's removal online.
  if (IsOnline()) {
    // opponentRemoveStep stays untouched here; ActingSideRules uses this value to check the
    // RemoveBlock call when it arrives.
    opponentRemovalDue = removeStep;
    return;
  }
  opponentRemoveStep = removeStep;
  if (mode == kOffline1vs1) {
    SetInstruction("Red : Remove opponent stone");
    SetStoneColliders(true, false);
  } else {
    ProcessAi(kAiRemovalWait);
  }
}

void PlaySceneManager::EndGame(float delaySeconds) {
  gameEnded = true;
  playPanelImg->touchTarget = true;
  // The side that just acted is the winner. Two players sharing one device get the win result
  // whichever of them won.
  bool win = Mode() == kOffline1vs1 || meTurn;
  app().scheduler().Invoke(*this, win ? "ShowWinResult" : "ShowLoseResult", delaySeconds);
}

void PlaySceneManager::PassTurnFromMe(const DefenderSurvey& defender) {
  // At most one side changes phase per hand-over, and it happens before the code below reads
  // opponentStep.
  if (meStep == 1 && meBlockCount == 9) {
    meStep = 2;
  } else if (defender.stones <= 3 && opponentStep == 2) {
    opponentStep = 3;
  }
  SetStoneColliders(false, false);
  MakeOpponentTurn();
  switch (Mode()) {
    case kOffline1vs1: {
      static const char* const kRedTexts[] = {"", "Red : Place stone", "Red : Move stone",
                                              "Red : Hop stone"};
      // While placing, stones already on the board stay untouchable.
      if (opponentStep >= 2) EnableOrDisableEqualColorBlockColliders(opponentBlockColor, true);
      SetInstruction(kRedTexts[opponentStep]);
      break;
    }
    case kOffline1vsAI:
      SetInstruction("Wait for opponent");
      ProcessAi(kAiTurnWait);
      break;
    default:
      SetInstruction("Wait for opponent");
      HideMeCountdown();
      break;
  }
}

void PlaySceneManager::PassTurnFromOpponent(const DefenderSurvey& defender) {
  if (opponentStep == 1 && opponentBlockCount == 9) {
    opponentStep = 2;
  } else if (defender.stones <= 3 && meStep == 2) {
    meStep = 3;
  }
  SetStoneColliders(true, false);
  MakeMeTurn();
  // Undoes the enabling above while this side is still placing, when its stones must not be
  // dragged.
  if (meStep == 1) EnableOrDisableEqualColorBlockColliders(meBlockColor, false);
  static const char* const kPhaseTexts[] = {"", "Place stone", "Move stone", "Hop stone"};
  std::string text = kPhaseTexts[meStep];
  if (Mode() == kOffline1vs1) text = "Blue : " + text;
  SetInstruction(text);
  if (IsOnline()) ShowMeCountdown();
}

}  // namespace morris
