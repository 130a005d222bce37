/*
 * Translates remote calls into game actions and judges whether the game takes them. ActionOf reads
 * every name but ClickBoard and MoveBlock as a removal, so IsActionCall has to come first.
 */
#include "Online/CallActions.h"

namespace morris {

namespace {
int PointArg(const platform::CallArgs& args, std::size_t i) { return platform::ArgInt(args, i); }
}  // namespace

bool IsActionCall(const std::string& method) {
  return method == "ClickBoard" || method == "MoveBlock" || method == "RemoveBlock";
}

Action ActionOf(const std::string& method, const platform::CallArgs& args) {
  if (method == "ClickBoard") return Action::Place(PointArg(args, 0));
  if (method == "MoveBlock") return Action::Move(PointArg(args, 0), PointArg(args, 1));
  return Action::Remove(PointArg(args, 0));
}

bool IsLegalCall(const Game& game, const platform::RemoteCall& call) {
  // A call from this device counts only on its own turn, one from the other device only on the
  // opponent's.
  return call.fromThisDevice == game.meTurn && IsLegal(game, ActionOf(call.method, call.args));
}

bool SetUpCalls::Take(const std::string& group, bool host, const Game& game) {
  if (host || !game.sRecord.empty()) return false;
  // The turn is refused until this device has a colour.
  if (group == "turn" && game.meBlockColor == 0) return false;
  return taken_.insert(group).second;
}

}  // namespace morris
