#pragma once
// A game rebuilt as a value from everything the room sent this seat, in order, without the
// screen: the host's set-up, then each action through Apply, checked as the play screen checks
// it. A rematch starts it again, so what is left is the game under way. The screen then draws
// the result once. A game under way whose link dropped is continued the same way with the
// actions the link missed.
#include <optional>

#include "Online/CallActions.h"
#include "Rules/Game.h"
#include "platform/RoomService.h"

namespace morris {

class GameRebuild {
 public:
  // `keptColor` is this device's colour as it kept it: the host's own choice, in no log.
  GameRebuild(Seating seating, bool host, byte keptColor);
  // Continues `underWay`, the game the screen shows, with the actions a dropped link missed.
  GameRebuild(const Game& underWay, int opponentWinCount);

  // Whether the call was a board action the game took.
  bool Take(const platform::RemoteCall& call);

  const Game& game() const { return game_; }
  int opponentWinCount() const { return opponentWinCount_; }
  // Once the game has ended: whether this device's player won.
  std::optional<bool> won() const { return won_; }

 private:
  void Restart();
  bool TakeAction(const platform::RemoteCall& call);

  Seating seating_;
  bool host_;
  byte keptColor_;
  Game game_;
  SetUpCalls setUp_;
  int opponentWinCount_ = 0;
  std::optional<bool> won_;
};

}  // namespace morris
