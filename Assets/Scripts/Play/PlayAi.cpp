// The computer's turn: after its wait, one choice of the computer from the game, performed
// through the same board operations as a human action.
#include "Computer/Computer.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {
// A computer stone that cannot step loses the game as a blockade would.
constexpr float kBlockedComputerDelay = 0.5f;
}  // namespace

void PlaySceneManager::ProcessAi(float pWs) {
  app().scheduler().Start(*this, "ProcessAi", pWs, [this] { RunAiTurn(); });
}

PlaySceneManager::AiChoice PlaySceneManager::ChooseAiAction() {
  return Computer(game, app().random()).Choose();
}

void PlaySceneManager::RunAiTurn() {
  Computer computer(game, app().random());
  AiChoice choice = computer.Choose();
  if (choice.kind == AiChoice::Kind::kNone) return;
  if (std::optional<Action> action = computer.Draw(choice)) {
    Perform(*action);
    return;
  }
  // Down to three stones that cannot step before hopping began: the human wins.
  MarkBlockedStones(game.opponentBlockColor);
  FinishGame(true, kBlockedComputerDelay);
}

}  // namespace morris
