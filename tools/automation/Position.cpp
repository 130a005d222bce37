/*
 * Reads a board position from JSON and puts it onto an open play screen. Parsing checks shape,
 * ranges and agreement between the fields, and throws PositionError at the first fault, before any
 * game state is touched. Applying does no checks of its own and relies on those rules, such as the
 * board's length and characters.
 */
#include "automation/Position.h"

#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/BoardTopology.h"
#include "Play/PlaySceneManager.h"
#include "automation/JsonWholeNumber.h"
#include "platform/App.h"

namespace automation {

namespace {

using nlohmann::json;

int Field(const json& side, const char* name, const std::string& sideName, int low, int high) {
  // The type is tested on its own first, so that a wrong type and a value out of range get
  // different messages.
  if (!side.contains(name) || !side[name].is_number_integer()) {
    throw PositionError(sideName + "." + name + " must be a whole number");
  }
  auto value = ReadJsonWholeNumber(side[name], low, high);
  if (!value) {
    throw PositionError(sideName + "." + name + " is " + side[name].dump() + ", outside " +
                        std::to_string(low) + "-" + std::to_string(high));
  }
  // The cast loses nothing, since the accepted value lies between two int bounds.
  return int(*value);
}

SidePosition ReadSide(const json& doc, const std::string& name) {
  if (!doc.contains(name) || !doc[name].is_object())
    throw PositionError("missing object \"" + name + "\"");
  const json& side = doc[name];
  // Braces evaluate from left to right, so with several faults the first in this order is the one
  // reported.
  return {Field(side, "color", name, 1, 2), Field(side, "step", name, 1, 3),
          Field(side, "removeStep", name, 0, 2), Field(side, "count", name, 0, 9)};
}

int StonesOf(const std::string& board, int color) {
  // The colour becomes its board character: 2 counts the '2's.
  return int(std::count(board.begin(), board.end(), char('0' + color)));
}

}  // namespace

Position ParsePosition(const json& doc) {
  if (!doc.is_object()) throw PositionError("a position is a JSON object");
  Position p;
  if (!doc.contains("board") || !doc["board"].is_string())
    throw PositionError("missing string \"board\"");
  p.board = doc["board"].get<std::string>();
  if (p.board.size() != morris::kPointCount) {
    throw PositionError("board has " + std::to_string(p.board.size()) + " points, not 24");
  }
  if (p.board.find_first_not_of(".12") != std::string::npos) {
    throw PositionError("board may hold only '.', '1' and '2'");
  }
  p.me = ReadSide(doc, "me");
  p.opponent = ReadSide(doc, "opponent");
  // Each colour is already known to be 1 or 2, so being different is enough to have one of each.
  if (p.me.color == p.opponent.color) throw PositionError("the two sides need colours 1 and 2");
  for (const auto& [side, name] : {std::pair{p.me, "me"}, std::pair{p.opponent, "opponent"}}) {
    // The count is of stones placed, so fewer on the board is fine: 9 placed with 7 left passes, 3
    // placed with 4 on the board does not.
    if (StonesOf(p.board, side.color) > side.count) {
      throw PositionError(std::string(name) + " has more stones on the board than placed");
    }
  }
  // Checked by hand because value() below would throw the JSON library's own type error instead of
  // a PositionError.
  if (doc.contains("meTurn") && !doc["meTurn"].is_boolean()) {
    throw PositionError("\"meTurn\" must be true or false");
  }
  p.meTurn = doc.value("meTurn", false);
  return p;
}

void ApplyPosition(morris::PlaySceneManager& s, const Position& p) {
  // The old stones go first, and each point's pointer is cleared so that none refers to a
  // destroyed stone.
  for (morris::BoardHandler* point : s.bdhList) {
    if (point->bh) s.app().Destroy(point->bh->node());
    point->bh = nullptr;
  }
  s.meBlockColor = morris::byte(p.me.color);
  s.opponentBlockColor = morris::byte(p.opponent.color);
  s.meStep = morris::byte(p.me.step);
  s.opponentStep = morris::byte(p.opponent.step);
  s.meRemoveStep = morris::byte(p.me.removeStep);
  s.opponentRemoveStep = morris::byte(p.opponent.removeStep);
  if (s.IsOnline()) {
    // Online the other player's removal is kept by its own device; this one only checks it.
    s.opponentRemovalDue = s.opponentRemoveStep;
    // Cleared only after the copy above: a removeStep of 1 ends as 1 due and 0 here.
    s.opponentRemoveStep = 0;
  }
  s.meBlockCount = p.me.count;
  s.opponentBlockCount = p.opponent.count;
  for (int k = 0; k < morris::kPointCount; ++k) {
    // The character maps back to its colour, '2' - '0' being 2, and k is the same index on the
    // board text and for the stone.
    if (p.board[k] != '.') s.CreateStone(morris::byte(k), morris::byte(p.board[k] - '0'));
  }
  if (p.meTurn) {
    s.MakeMeTurn();
  } else {
    s.MakeOpponentTurn();
  }
  // This comes last so that it also covers whatever the stone and turn calls above have scheduled
  // for the screen.
  s.app().scheduler().StopAll(s);
}

}  // namespace automation
