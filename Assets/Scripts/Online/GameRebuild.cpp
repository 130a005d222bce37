/*
 * Replays remote calls on a Game value. Take hands board actions to TakeAction, which applies the
 * legal ones, and uses the other calls it knows for set-up, the opponent's win count or a restart.
 * Calls have to come in their original order, since each is judged against the game the earlier
 * ones left.
 */
#include "Online/GameRebuild.h"

namespace morris {

GameRebuild::GameRebuild(Seating seating, bool host, byte keptColor)
    : seating_(seating), host_(host), keptColor_(keptColor) {
  Restart();
}

// No colour is kept on this path, so a ReloadPlayScene call leaves an empty game that takes its
// set-up from the calls that follow.
GameRebuild::GameRebuild(const Game& underWay, int opponentWinCount)
    : seating_(underWay.seating),
      host_(false),
      keptColor_(0),
      game_(underWay),
      opponentWinCount_(opponentWinCount) {}

void GameRebuild::Restart() {
  game_ = Game{};
  game_.seating = seating_;
  setUp_.Reset();
  opponentWinCount_ = 0;
  won_.reset();
  // The one who begins plays the first colour.
  if (host_ && keptColor_ != 0) {
    game_.SetBlockColor(keptColor_);
    // Kept colour 1 gives this device the turn, 2 gives it to the opponent.
    game_.GiveTurn(keptColor_ == 1);
  }
}

bool GameRebuild::Take(const platform::RemoteCall& call) {
  const std::string& m = call.method;
  if (IsActionCall(m)) return TakeAction(call);
  if (m == "ReloadPlayScene") {
    Restart();
    return false;
  }
  if (m == "SetOpponentWinCount") {
    opponentWinCount_ = platform::ArgInt(call.args, 0);
  } else if (m == "SetBlockColor" && setUp_.Take("colour", host_, game_)) {
    game_.SetBlockColor(byte(platform::ArgInt(call.args, 0)));
  } else if ((m == "MakeMeTurn" || m == "MakeOpponentTurn") && setUp_.Take("turn", host_, game_)) {
    game_.GiveTurn(m == "MakeMeTurn");
  }
  return false;
}

bool GameRebuild::TakeAction(const platform::RemoteCall& call) {
  if (!IsLegalCall(game_, call)) return false;
  AppliedAction applied = Apply(game_, ActionOf(call.method, call.args));
  game_ = applied.game;
  for (const GameEvent& event : applied.events) {
    if (event.kind == GameEvent::Kind::kGameEnded) won_ = event.me;
  }
  return true;
}

}  // namespace morris
