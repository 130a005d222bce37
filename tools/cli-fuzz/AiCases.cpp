/*
 * Builds a JSON position and passes it to the command on standard input. PositionText scatters
 * stones on a board string, then counts them back per colour, because each side's numbers are
 * drawn to suit the stones really there. Only after that may one value be spoilt and the dumped
 * text cut or replaced. AiCase applies the command-line noise last, over finished arguments.
 */
#include "AiCases.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Noise.h"

namespace fuzz {

namespace {

using nlohmann::json;

// A board with up to `ones` stones of colour 1 and `twos` of colour 2.
std::string Board(Dice& dice, int ones, int twos) {
  std::string board(24, '.');
  for (char colour : {'1', '2'}) {
    for (int n = colour == '1' ? ones : twos; n > 0; --n) {
      // Points can repeat and a later stone overwrites an earlier one, even of the other colour:
      // draws 5, 5, 7 leave two stones. Real counts must therefore come from StonesOf.
      board[std::size_t(dice.Int(0, 23))] = colour;
    }
  }
  return board;
}

int StonesOf(const std::string& board, char colour) {
  return int(std::count(board.begin(), board.end(), colour));
}

// A side of a position: placed stones at least as many as it has on the board, and a step
// (placing, moving, hopping) mostly fitting them.
json Side(Dice& dice, int colour, int onBoard) {
  // onBoard is at most 9 here, so the range is never inverted. With 4 stones on the board, a count
  // of 6 gives step 1 and a count of 9 gives step 2; with 3 or fewer, 9 gives step 3.
  int count = int(dice.Int(onBoard, 9));
  int step = count < 9 ? 1 : onBoard <= 3 ? 3 : 2;
  if (dice.Chance(0.15)) step = int(dice.Int(1, 3));
  int removeStep = dice.Chance(0.2) ? int(dice.Int(1, 2)) : 0;
  return {{"color", colour}, {"step", step}, {"removeStep", removeStep}, {"count", count}};
}

// Replaces one value with one of the wrong type or size.
void SpoilValue(Dice& dice, json& position) {
  // 4294967305 is 2^32 + 9, which would pass as 9 if cut to 32 bits.
  static const std::vector<json> kValues = {
      "yes",        json(), 1.5, json::array(),           json::object(),
      4294967305ll, -1,     10,  18446744073709551615ull, true};
  json& side = position[dice.Chance(0.5) ? "me" : "opponent"];
  switch (dice.Int(0, 5)) {
    case 0:
      position["meTurn"] = dice.Pick(kValues);
      break;
    case 1:
      position["board"] = dice.Chance(0.5) ? json(std::string(23, '.')) : dice.Pick(kValues);
      break;
    case 2:
      side.erase(dice.Pick(std::vector<std::string>{"color", "step", "removeStep", "count"}));
      break;
    case 3:
      // side may refer to the member erased here, so it must not be used afterwards.
      position.erase(dice.Chance(0.5) ? "me" : "opponent");
      break;
    default:
      side[dice.Pick(std::vector<std::string>{"color", "step", "removeStep", "count"})] =
          dice.Pick(kValues);
  }
}

std::string PositionText(Dice& dice) {
  std::string board = Board(dice, int(dice.Int(0, 9)), int(dice.Int(0, 9)));
  int meColour = int(dice.Int(1, 2));
  int otherColour = 3 - meColour;
  json position = {{"board", board},
                   {"me", Side(dice, meColour, StonesOf(board, char('0' + meColour)))},
                   {"opponent", Side(dice, otherColour, StonesOf(board, char('0' + otherColour)))}};
  if (dice.Chance(0.5)) position["meTurn"] = dice.Chance(0.5);
  if (dice.Chance(0.2)) SpoilValue(dice, position);
  std::string text = position.dump();
  if (dice.Chance(0.03)) text = text.substr(0, std::size_t(dice.Int(0, (long long)text.size())));
  if (dice.Chance(0.02)) text = dice.Pick(std::vector<std::string>{"[]", "7", "\"x\"", ""});
  return text;
}

}  // namespace

FuzzCase AiCase(Dice& dice, const std::string& folder) {
  FuzzCase run;
  run.args = {"ai", "--position", "-"};
  if (dice.Chance(0.2)) run.args.push_back("--trace");
  run.input = PositionText(dice);
  Spoil(dice, run, folder);
  return run;
}

}  // namespace fuzz
