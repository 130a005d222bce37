/*
 * Judges one record token against a board string and the acting side's counters, and answers with
 * the first rule it finds broken. CheckAction has the record parser split the token, hands
 * removals to CheckRemoval and settles placements and moves itself. Nothing is kept between calls.
 */
#include "automation/RuleCheck.h"

#include <algorithm>

#include "Play/GameRecord.h"
#include "Rules/RuleSet.h"

namespace automation {

namespace {

using morris::kLinePartners;
using morris::kNeighbourByDirection;

// The point must hold a stone: on an empty one, three '.' in a line would count as a mill.
bool InMill(const std::string& board, int point) {
  char c = board[point];
  for (int line = 0; line < 2; ++line) {
    auto [a, b] = kLinePartners[line][point];
    if (board[a] == c && board[b] == c) return true;
  }
  return false;
}

bool Adjacent(int from, int to) {
  const auto& n = kNeighbourByDirection[from];
  return std::find(n.begin(), n.end(), to) != n.end();
}

std::string CheckRemoval(const std::string& board, const SideRules& actor, int point) {
  char own = char('0' + actor.color);
  if (actor.removeStep == 0) return "a removal without a mill";
  if (board[point] == '.' || board[point] == own) return "a removal of no opposing stone";
  // A stone outside mills may go at once. One inside a mill may go only if the scan below finds no
  // opposing stone that stands free.
  if (!InMill(board, point)) return "";
  for (int k = 0; k < morris::kPointCount; ++k) {
    if (board[k] != '.' && board[k] != own && !InMill(board, k)) {
      return "a removal from a mill while a stone outside mills was left";
    }
  }
  return "";
}

}  // namespace

std::string CheckAction(const std::string& board, const SideRules& actor,
                        const std::string& token) {
  // A well-formed placement in front lets the reader judge the token as a later one.
  morris::ParsedRecord parsed = morris::ParseRecord("m-p-0,m-" + token);
  if (parsed.tokens.size() != 2 || parsed.wellFormedCount != 2) {
    return "a token that is not well formed: " + token;
  }
  // For "v-3-4" the fields are m, v, 3 and 4, so the kind is at 1 and the points start at 2.
  const auto& fields = parsed.tokens[1];
  int first = morris::ParsePointField(fields[2]);
  char own = char('0' + actor.color);
  const std::string& kind = fields[1];
  if (kind == "r") return CheckRemoval(board, actor, first);
  if (actor.removeStep != 0) return "an action while a removal was due";
  if (kind == "p") {
    if (actor.step != 1 || actor.placed >= 9) return "a placement after placing ended";
    return board[first] == '.' ? "" : "a placement on an occupied point";
  }
  int to = morris::ParsePointField(fields[3]);
  if (board[first] != own) return "a move of no own stone";
  if (board[to] != '.') return "a move onto an occupied point";
  // Step 3 skips this test, which is what lets a hop reach any empty point.
  if (actor.step == 2 && !Adjacent(first, to)) return "a step to a point that is not a neighbour";
  int stones = int(std::count(board.begin(), board.end(), own));
  if (actor.step == 3 && stones > 3) return "a hop with more than three stones";
  if (actor.step == 1) return "a move while placing";
  return "";
}

}  // namespace automation
