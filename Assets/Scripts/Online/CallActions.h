#pragma once
// What a remote call means for the game: the action of a ClickBoard, MoveBlock or RemoveBlock,
// whether the game takes it, and the host's set-up calls, each taken once per game. The play
// screen and the game rebuilt from a room's log ask the same questions.
#include <set>
#include <string>

#include "Rules/Game.h"
#include "platform/CallArgs.h"
#include "platform/RoomService.h"

namespace morris {

// Whether the call is one of the board's actions: ClickBoard, MoveBlock or RemoveBlock.
bool IsActionCall(const std::string& method);

// The action a call of ClickBoard, MoveBlock or RemoveBlock stands for.
Action ActionOf(const std::string& method, const platform::CallArgs& args);

// An action call is taken only from the side to act, and only when it is legal on this board.
bool IsLegalCall(const Game& game, const platform::RemoteCall& call);

// The host's set-up reaches the other device once per game, before anything is played: the
// colours first, then the turn; each group ("colour", "turn", "countdown") is taken once.
class SetUpCalls {
 public:
  bool Take(const std::string& group, bool host, const Game& game);
  void Reset() { taken_.clear(); }

 private:
  std::set<std::string> taken_;
};

}  // namespace morris
