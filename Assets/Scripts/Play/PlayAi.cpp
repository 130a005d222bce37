// The computer's turn: after its wait, one choice by the rule set of its phase, performed
// through the same board operations as a human action.
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {
// A computer stone that cannot step loses the game as a blockade would.
constexpr float kBlockedComputerDelay = 0.5f;

// The final moves as the tools and the draw take them.
std::vector<std::string> MoveTexts(const std::vector<MoveKey>& keys) {
  std::vector<std::string> texts;
  for (MoveKey key : keys) texts.push_back(key.Text());
  return texts;
}

}  // namespace

void PlaySceneManager::ProcessAi(float pWs) {
  app().scheduler().Start(*this, "ProcessAi", pWs, [this] { RunAiTurn(); });
}

PlaySceneManager::AiChoice PlaySceneManager::ChooseAiAction() {
  const Snapshot still(*this);
  ResetAiWorkingState();
  AiChoice choice;
  if (game.opponentStep == 1 && game.opponentRemoveStep == 0) {
    if (game.opponentBlockCount > 8) return choice;
    OfferPlacementRules();
    choice.kind = AiChoice::Kind::kPlace;
    choice.points = FinalPointCandidates();
  } else if (game.opponentRemoveStep == 2 || game.opponentRemoveStep == 1) {
    game.opponentRemoveStep == 2 ? OfferRemovalFromMillsRules() : OfferRemovalOutsideMillsRules();
    choice.kind = AiChoice::Kind::kRemove;
    choice.points = FinalPointCandidates();
  } else if (game.opponentStep == 3) {
    std::vector<int> emptyPoints = Get_AnywhereEmptyIndexList();
    OfferHoppingRules(emptyPoints);
    choice.kind = AiChoice::Kind::kHop;
    choice.moves = MoveTexts(FinalHopCandidates(emptyPoints));
  } else if (game.opponentStep == 2) {
    OfferSteppingRules();
    choice.kind = AiChoice::Kind::kMove;
    choice.moves = MoveTexts(FinalMoveCandidates());
  }
  return choice;
}

void PlaySceneManager::RunAiTurn() {
  AiChoice choice = ChooseAiAction();
  using Kind = AiChoice::Kind;
  if (choice.kind == Kind::kNone) return;
  if (choice.kind == Kind::kPlace || choice.kind == Kind::kRemove) {
    int point = choice.points[app().random().Range(0, int(choice.points.size()))];
    choice.kind == Kind::kPlace ? ClickBoard(byte(point)) : RemoveBlock(byte(point));
    return;
  }
  if (choice.moves.empty()) {
    // Down to three stones that cannot step before hopping began: the human wins.
    playPanelImg->touchTarget = true;
    app().scheduler().Invoke(*this, "ShowWinResult", kBlockedComputerDelay);
    return;
  }
  auto [from, to] = SplitMoveKey(choice.moves[app().random().Range(0, int(choice.moves.size()))]);
  MoveBlock(byte(from), byte(to));
}

}  // namespace morris
