/*
 * Counts steps from points to stones and compares the two colours' counts along the lines of the
 * board. The closer tests go through IsCloserOnSomeLine to WinsRaceToLine, which judges the point
 * itself and then the partners that are still empty. The counts come from DistanceTill, which
 * RaceTo runs once for each colour. Nothing here changes the game: a move under consideration is
 * judged on the separate view that AfterMove returns.
 */
#include "Computer/ReachMeasures.h"

namespace morris {
namespace {

// Expects 1 or 2; any other value, such as one for an empty point, would come back as 1.
byte OtherColor(byte c) { return c == 1 ? 2 : 1; }

}  // namespace

int ReachMeasures::GetDistanceTillEqualPBcExceptPArr(int pBi, std::span<const int> pArr,
                                                     byte pBc) const {
  // pArr must hold at least two points; further ones are ignored.
  return DistanceTill(Now(), pBi, {pArr[0], pArr[1]}, pBc);
}

int ReachMeasures::GetDistanceTillEqualPBcItfbExceptPArr(int pBi, int pFbi, int pTbi,
                                                         std::span<const int> pArr,
                                                         byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return 0;
  return DistanceTill(AfterMove(pFbi, pTbi), pBi, {pArr[0], pArr[1]}, pBc);
}

bool ReachMeasures::IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtMeTurn(int pBi,
                                                                                  byte pBc) const {
  return IsCloserOnSomeLine(pBi, pBc, Turn::kMe);
}

bool ReachMeasures::IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtOpponentTurn(
    int pBi, byte pBc) const {
  return IsCloserOnSomeLine(pBi, pBc, Turn::kOpponent);
}

bool ReachMeasures::Is_CloserEqualPBcThanNotEqualPBcForThreeEqualPBc(int pBi, byte pBc) const {
  // The sides' colours are always 1 and 2, so which side pBc belongs to changes nothing here.
  return IsCloserOnSomeLine(pBi, pBc, pBc == 1 ? Turn::kMe : Turn::kOpponent);
}

bool ReachMeasures::Iftf_AdjacentEmpty__TwoEqualPBcAndCloserEqualPBcThanNotEqualPBc(
    int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  // IsEmpty reads the board before the move, while the line and the race are read after it. Among
  // pFbi's neighbours the move changes just pTbi, which is therefore passed as the point to leave
  // out.
  return AnyNeighbour(pFbi, std::array{pTbi}, [&](int n) {
    return IsEmpty(n) && AnyLine(n, {}, [&](const PointPair& ab) {
             return moved.TwoEqual(ab, pBc) && RaceTo(moved, n, ab, pBc).Wins(Turn::kMe);
           });
  });
}

bool ReachMeasures::Is_AnywhereEmpty_TwoEqualPBc(byte pBc) const {
  return AnyPoint([&](int q) { return IsEmpty_TwoEqualPBc(q, pBc); });
}

bool ReachMeasures::Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(byte pBc) const {
  return AnyPoint([&](int q) { return IsEmpty_TwoEqualPBc_AdjacentEqualPBc(q, pBc); });
}

int ReachMeasures::DistanceTill(const BoardView& board, int p, const PointPair& skip,
                                byte c) const {
  int distance = 0;
  for (int n : adjacentIndexList[p]) {
    if (Includes(skip, n)) continue;
    // A direct neighbour ends the search, but a distance of 2 must not, because a later neighbour
    // may still give 1.
    if (board.Holds(n, c)) return 1;
    // The second step looks at every neighbour, p and the skipped points included.
    if (board.IsEmpty(n) && SomeNeighbourHolds(board, n, {}, c)) distance = 2;
  }
  return distance;
}

ReachMeasures::Race ReachMeasures::RaceTo(const BoardView& board, int p, const PointPair& skip,
                                          byte c) const {
  return {DistanceTill(board, p, skip, c), DistanceTill(board, p, skip, OtherColor(c))};
}

bool ReachMeasures::IsCloserOnSomeLine(int p, byte c, Turn turn) const {
  return IsEmpty(p) &&
         AnyLine(p, {}, [&](const PointPair& xy) { return WinsRaceToLine(p, xy, c, turn); });
}

bool ReachMeasures::WinsRaceToLine(int p, const PointPair& xy, byte c, Turn turn) const {
  const BoardView now = Now();
  const Race atP = RaceTo(now, p, xy, c);
  if (!atP.Wins(turn)) return false;
  if (now.TwoEmpty(xy)) return WinsRaceToTwoEmpty(p, xy, atP, c, turn);
  const int empty = now.EmptyOfOneEmptyOneEqual(xy, c);
  if (empty != kNoPoint) {
    // The race to the empty partner leaves out the line's other two points as first steps, so a
    // stone already on the line does not count as the one arriving.
    const Race atEmpty = RaceTo(now, empty, {p, OtherOf(xy, empty)}, c);
    // At the opponent's turn both races were won outright, so the totals cannot be equal. At my
    // turn ties pass, and 1:1 at both points gives 2 against 2, which is refused.
    return atEmpty.Wins(turn) && (turn == Turn::kOpponent || atP.TotalDiffers(atEmpty));
  }
  // Both partners already hold c, so winning p is enough; a line with a rival stone ends here as
  // false.
  return now.TwoEqual(xy, c);
}

bool ReachMeasures::WinsRaceToTwoEmpty(int p, const PointPair& xy, const Race& atP, byte c,
                                       Turn turn) const {
  const auto [x, y] = xy;
  const Race atX = RaceTo(Now(), x, {p, y}, c);
  const Race atY = RaceTo(Now(), y, {p, x}, c);
  // Unlike the first partner, the second passes when c cannot reach it, and fails when only c can.
  const bool won = atX.Wins(turn) && (atY.own == 0 || atY.Ahead(turn));
  if (turn == Turn::kOpponent) return won;
  // The totals are compared pair by pair. With own:rival of 1:2 at p, 1:1 at x and 2:2 at y, both
  // pairs with p differ, but x and y give 3 against 3 and the line is refused.
  return won && atP.TotalDiffers(atX) && atP.TotalDiffers(atY) && atX.TotalDiffers(atY);
}

}  // namespace morris
