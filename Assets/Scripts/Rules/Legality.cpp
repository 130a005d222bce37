/*
 * Decides whether one placement, move or removal is legal, and builds each list by putting such a
 * check to every point, so that a list and its check agree. Nothing is kept between calls: the
 * answer comes from the board and side passed in. Points are tested for range before they index
 * the board or a table.
 */
#include "Rules/Legality.h"

#include <algorithm>

#include "Rules/RuleSet.h"

namespace morris {

namespace {

bool OnBoard(int point) { return point >= 0 && point < kPointCount; }

bool AreNeighbours(int from, int to) {
  const auto& neighbours = kNeighbourByDirection[from];
  return std::find(neighbours.begin(), neighbours.end(), to) != neighbours.end();
}

template <class Test>
std::vector<int> PointsWhere(Test test) {
  std::vector<int> points;
  for (int k = 0; k < kPointCount; ++k) {
    if (test(k)) points.push_back(k);
  }
  return points;
}

}  // namespace

bool StandsInMill(const Board& board, int point) {
  if (!OnBoard(point)) return false;
  const byte color = board.ColorAt(point);
  // Without this, an empty point on an empty line would match its partners' colour 0 and pass for
  // a mill.
  if (color == 0) return false;
  // One full line is enough: for point 0 the pairs are {1, 2} and {9, 21}.
  return std::any_of(kLinePartners.begin(), kLinePartners.end(), [&](const auto& line) {
    auto [a, b] = line[point];
    return board.ColorAt(a) == color && board.ColorAt(b) == color;
  });
}

bool IsLegalPlacement(const Board& board, const SideRules& side, int point) {
  // With 8 stones placed the ninth is still legal; with 9 none is.
  return side.color != 0 && side.step == 1 && side.removeStep == 0 &&
         side.placed < kStonesPerSide && OnBoard(point) && board.IsEmpty(point);
}

bool IsLegalMove(const Board& board, const SideRules& side, int from, int to) {
  if (side.color == 0 || side.removeStep != 0 || (side.step != 2 && side.step != 3)) return false;
  if (!OnBoard(from) || !OnBoard(to)) return false;
  // This also refuses a move from a point to itself, which cannot be both held and empty.
  if (board.ColorAt(from) != side.color || !board.IsEmpty(to)) return false;
  return side.step == 3 || AreNeighbours(from, to);
}

bool IsLegalRemoval(const Board& board, const SideRules& side, int point) {
  if (side.color == 0 || (side.removeStep != 1 && side.removeStep != 2)) return false;
  if (!OnBoard(point)) return false;
  const byte stone = board.ColorAt(point);
  if (stone == 0 || stone == side.color) return false;
  // With remove step 1 and every opposing stone in a mill, no removal is legal; only step 2 opens
  // those stones.
  return side.removeStep == 2 || !StandsInMill(board, point);
}

std::vector<int> LegalPlacements(const Board& board, const SideRules& side) {
  return PointsWhere([&](int k) { return IsLegalPlacement(board, side, k); });
}

std::vector<int> MovableStones(const Board& board, const SideRules& side) {
  return PointsWhere([&](int from) {
    // Most points hold no stone of the side: spare them the search for a target.
    if (board.ColorAt(from) != side.color) return false;
    // A colourless side reaches this loop from empty points, but IsLegalMove refuses it every
    // target.
    for (int to = 0; to < kPointCount; ++to) {
      if (IsLegalMove(board, side, from, to)) return true;
    }
    return false;
  });
}

std::vector<int> LegalTargets(const Board& board, const SideRules& side, int from) {
  return PointsWhere([&](int k) { return IsLegalMove(board, side, from, k); });
}

std::vector<int> LegalRemovals(const Board& board, const SideRules& side) {
  return PointsWhere([&](int k) { return IsLegalRemoval(board, side, k); });
}

}  // namespace morris
