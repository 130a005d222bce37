/*
 * Checks a JSON position and turns it into a Game to stage on the play screen. ParsePosition
 * throws PositionError at the first fault, so what it returns has passed every check here. GameOf
 * copies the values without testing them again, and a Position built by hand must therefore keep
 * the same ranges. The seating decides where the opponent's removal goes, which is why
 * ApplyPosition passes on the one the screen already has.
 */
#include "automation/Position.h"

#include "Play/PlaySceneManager.h"
#include "Rules/BoardText.h"
#include "automation/JsonWholeNumber.h"

namespace automation {

namespace {

using nlohmann::json;

int Field(const json& side, const char* name, const std::string& sideName, int low, int high) {
  // The type is tested apart from the range to give each its own message: a count of 2.5 "must be
  // a whole number", while a count of 12 is "outside 0-9".
  if (!side.contains(name) || !side[name].is_number_integer()) {
    throw PositionError(sideName + "." + name + " must be a whole number");
  }
  auto value = ReadJsonWholeNumber(side[name], low, high);
  if (!value) {
    throw PositionError(sideName + "." + name + " is " + side[name].dump() + ", outside " +
                        std::to_string(low) + "-" + std::to_string(high));
  }
  // The cast loses nothing, because the accepted value lies between two int limits.
  return int(*value);
}

SidePosition ReadSide(const json& doc, const std::string& name) {
  if (!doc.contains(name) || !doc[name].is_object())
    throw PositionError("missing object \"" + name + "\"");
  const json& side = doc[name];
  // Braces evaluate from left to right, so with several bad fields the colour is the one reported.
  return {Field(side, "color", name, 1, 2), Field(side, "step", name, 1, 3),
          Field(side, "removeStep", name, 0, 2), Field(side, "count", name, 0, 9)};
}

int StonesOf(const std::string& board, int color) {
  // Colour 1 is counted as the character '1' and colour 2 as '2', the same marks the board text
  // uses.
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
  // Both colours are already known to be 1 or 2, so being different is enough to make them one of
  // each.
  if (p.me.color == p.opponent.color) throw PositionError("the two sides need colours 1 and 2");
  for (const auto& [side, name] : {std::pair{p.me, "me"}, std::pair{p.opponent, "opponent"}}) {
    // The count covers stones placed so far, so fewer may stand on the board but not more: four
    // '1' marks with a count of 3 are refused, three are accepted.
    if (StonesOf(p.board, side.color) > side.count) {
      throw PositionError(std::string(name) + " has more stones on the board than placed");
    }
  }
  // Tested first because value() below throws the JSON library's own error on a wrong type, not a
  // PositionError. A missing "meTurn" is allowed and means false.
  if (doc.contains("meTurn") && !doc["meTurn"].is_boolean()) {
    throw PositionError("\"meTurn\" must be true or false");
  }
  p.meTurn = doc.value("meTurn", false);
  return p;
}

morris::Game GameOf(const Position& p, morris::Seating seating) {
  morris::Game game;
  game.seating = seating;
  game.board = morris::BoardFromText(p.board);
  game.meBlockColor = morris::byte(p.me.color);
  game.opponentBlockColor = morris::byte(p.opponent.color);
  game.meStep = morris::byte(p.me.step);
  game.opponentStep = morris::byte(p.opponent.step);
  game.meRemoveStep = morris::byte(p.me.removeStep);
  // Online the other player's removal is kept by its own device; this one only checks it.
  morris::byte& opponentRemoval =
      seating.opponentRemote ? game.opponentRemovalDue : game.opponentRemoveStep;
  // Written through the reference, so only the field chosen by the seating is set and the other
  // keeps what a new Game starts with.
  opponentRemoval = morris::byte(p.opponent.removeStep);
  game.meBlockCount = p.me.count;
  game.opponentBlockCount = p.opponent.count;
  game.meTurn = p.meTurn;
  return game;
}

void ApplyPosition(morris::PlaySceneManager& s, const Position& p) {
  s.StageGame(GameOf(p, s.game.seating));
}

}  // namespace automation
