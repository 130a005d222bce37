/*
 * Matches the surroundings of a point against patterns of empty points and stones, by looking at
 * its neighbours and at the two partners on each of its two lines. Longer patterns are chains of
 * shorter ones: a question moves from the point to a partner, then to that partner's other line,
 * and leaves out the point it came from so that it doesn't turn back. The yes-or-no forms stop at
 * the first match, while the list forms append the points of the pattern to the caller's list. The
 * board is read afresh on each call and never changed.
 */
#include "Computer/PointPatterns.h"

namespace morris {

bool PointPatterns::Is_AdjacentEmpty(int pBi) const {
  return AnyNeighbour(pBi, {}, [this](int n) { return IsEmpty(n); });
}

bool PointPatterns::Is_AdjacentEqualPBc(int pBi, byte pBc) const {
  return SomeNeighbourHolds(Now(), pBi, {}, pBc);
}

bool PointPatterns::Is_AdjacentEqualPBcExceptPArr(int pBi, std::span<const int> pArr,
                                                  byte pBc) const {
  return SomeNeighbourHolds(Now(), pBi, pArr, pBc);
}

bool PointPatterns::Is_AdjacentNotEqualPBcExceptPArr(int pBi, std::span<const int> pArr,
                                                     byte pBc) const {
  return SomeNeighbourHoldsOther(Now(), pBi, pArr, pBc);
}

bool PointPatterns::Is_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(
    int pBi, std::span<const int> pArr, byte pBc) const {
  return NeighboursHoldOnly(Now(), pBi, pArr, pBc);
}

bool PointPatterns::Is_AllAdjacentEqualPBcExceptPArr(int pBi, std::span<const int> pArr,
                                                     byte pBc) const {
  const BoardView now = Now();
  // With no neighbour left after pArr, the second test would pass for want of a counterexample, so
  // one must exist. An empty neighbour fails this test: neighbours of pBc and empty give false
  // here, but true in NeighboursHoldOnly.
  const bool anyLeft = AnyNeighbour(pBi, pArr, [](int) { return true; });
  return anyLeft && !AnyNeighbour(pBi, pArr, [&](int n) { return !now.Holds(n, pBc); });
}

bool PointPatterns::Is_AdjacentEqualPBc__TwoEqualPBc__NoNotEqualPBc(int pBi, byte pBc) const {
  const BoardView now = Now();
  return AnyNeighbour(pBi, {}, [&](int a) {
    return now.Holds(a, pBc) && AnyLine(a, {pBi}, [&](const PointPair& mill) {
             // pBi is left out of the neighbours, so a stone of another colour there doesn't spoil
             // the match. Empty neighbours don't either; only a stone of another colour elsewhere
             // beside the mill stone does.
             return now.TwoEqual(mill, pBc) &&
                    !Is_AdjacentNotEqualPBcExceptPArr(a, std::array{pBi, mill[0], mill[1]}, pBc);
           });
  });
}

bool PointPatterns::Is_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(int pBi,
                                                                            byte pBc) const {
  return Is_AdjacentEqualPBc__TwoEqualPBc__NoNotEqualPBc(pBi, pBc);
}

bool PointPatterns::Is_TwoEqualPBc(int pBi, byte pBc) const {
  const BoardView now = Now();
  return AnyLine(pBi, {}, [&](const PointPair& xy) { return now.TwoEqual(xy, pBc); });
}

bool PointPatterns::Is_TwoEqualPBc_AdjacentEqualPBc(int pBi, byte pBc) const {
  const BoardView now = Now();
  return AnyLine(pBi, {}, [&](const PointPair& xy) {
    // The pair itself is left out, since a partner that is also a neighbour already holds pBc and
    // would satisfy this test on its own.
    return now.TwoEqual(xy, pBc) && Is_AdjacentEqualPBcExceptPArr(pBi, xy, pBc);
  });
}

bool PointPatterns::Is_OneEmptyOneEqualPBc(int pBi, byte pBc) const {
  // kNoPoint is no partner of any point, so no line is left out.
  return Is_OneEmptyOneEqualPBcExceptPTbi(pBi, kNoPoint, pBc);
}

bool PointPatterns::Is_OneEmptyOneEqualPBcExceptPTbi(int pBi, int pTbi, byte pBc) const {
  return SomeLineOneEmptyOneEqual(Now(), pBi, pTbi, pBc);
}

bool PointPatterns::Is_OneEmptyOneNotEqualPBcExceptPTbi(int pBi, int pTbi, byte pBc) const {
  const BoardView now = Now();
  return AnyLine(pBi, {pTbi},
                 [&](const PointPair& xy) { return now.OneEmptyOneNotEqual(xy, pBc); });
}

bool PointPatterns::Is_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc(int pBi,
                                                                                  byte pBc) const {
  const BoardView now = Now();
  return AnyLine(pBi, {}, [&](const PointPair& xy) {
    // Neighbours are judged off the matching line only, so the stone already in that line doesn't
    // count as the one next to pBi.
    return now.OneEmptyOneEqual(xy, pBc) &&
           Is_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(pBi, xy, pBc);
  });
}

bool PointPatterns::Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const {
  const BoardView now = Now();
  for (int line : {0, 1}) {
    if (now.OneEmptyOneEqual(Partners(pBi, line), pBc) &&
        Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(pBi, Partners(pBi, 1 - line), pBc)) {
      return true;
    }
  }
  return false;
}

bool PointPatterns::Is_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const {
  return AnyLine(pBi, {}, [&](const PointPair& xy) {
    return Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(pBi, xy, pBc);
  });
}

// pArr must have at least two points, as the first two are read unchecked. From q, the line
// through pBi is left out. Otherwise, with pBi holding pBc and the other partner empty, the shared
// line would itself look like one empty one equal.
bool PointPatterns::Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(int pBi, std::span<const int> pArr,
                                                           byte pBc) const {
  return TwoEmptyEither(Now(), pArr,
                        [&](int q) { return Is_OneEmptyOneEqualPBcExceptPTbi(q, pBi, pBc); });
}

bool PointPatterns::Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi,
                                                                                   byte pBc) const {
  return Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(pBi, Partners(pBi, 0), pBc) &&
         Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(pBi, Partners(pBi, 1), pBc);
}

// Three steps out: from pBi over an empty pair to q, from q over another empty pair to one of its
// points, and from there to a line with one empty and one pBc. Each step leaves out the line it
// came by.
bool PointPatterns::Is_TwoEmpty__TwoEmpty___OneEmptyOneEqualPBc(int pBi, byte pBc) const {
  const BoardView now = Now();
  return AnyLine(pBi, {}, [&](const PointPair& xy) {
    return TwoEmptyEither(now, xy, [&](int q) {
      return AnyLine(q, {pBi}, [&](const PointPair& uv) {
        return Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(q, uv, pBc);
      });
    });
  });
}

bool PointPatterns::Is_TwoEmptyInPArr__TwoEmpty___OneEmptyOneNotEqualPBc(int pBi,
                                                                         std::span<const int> pArr,
                                                                         byte pBc) const {
  const BoardView now = Now();
  return TwoEmptyEither(now, pArr, [&](int q) {
    return AnyLine(q, {pBi}, [&](const PointPair& uv) {
      // The same walk as the form above, written out because the last step looks for a stone of
      // another colour instead of pBc.
      return TwoEmptyEither(now, uv,
                            [&](int u) { return Is_OneEmptyOneNotEqualPBcExceptPTbi(u, q, pBc); });
    });
  });
}

bool PointPatterns::Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(
    int pBi, byte pBc) const {
  return Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(pBi, Partners(pBi, 0), pBc) &&
         Is_TwoEmptyInPArr__TwoEmpty___OneEmptyOneNotEqualPBc(pBi, Partners(pBi, 1), pBc);
}

void PointPatterns::Is_OneEmptyOneEqualPBcSet1ToPLt(int pBi, byte pBc,
                                                    std::vector<int>& pLt) const {
  Is_OneEmptyOneEqualPBcExceptPTbiSet1ToPLt(pBi, kNoPoint, pBc, pLt);
}

void PointPatterns::Is_OneEmptyOneEqualPBcExceptPTbiSet1ToPLt(int pBi, int pTbi, byte pBc,
                                                              std::vector<int>& pLt) const {
  for (int line : {0, 1}) {
    const PointPair& xy = Partners(pBi, line);
    if (!Includes(xy, pTbi)) AppendEmptyOfOneEmptyOneEqual(xy, pBc, pLt);
  }
}

void PointPatterns::
    Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt(
        int pBi, byte pBc, std::vector<int>& pLt) const {
  for (int line : {0, 1}) {
    const PointPair& xy = Partners(pBi, line);
    // AppendTwoEmptyPair appends without checking that the pair is empty, so the check has to come
    // first. Only a result of 1 brings in the other line: with 0 or 2 the pair stays in pLt and
    // nothing is added from there.
    if (Now().TwoEmpty(xy) && AppendTwoEmptyPair(pBi, xy, pBc, pLt) == 1) {
      AppendEmptyOfOneEmptyOneEqual(Partners(pBi, 1 - line), pBc, pLt);
    }
  }
}

void PointPatterns::
    Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc(
        int pBi, byte pBc, std::vector<int>& pLt) const {
  for (int line : {0, 1}) {
    const PointPair& xy = Partners(pBi, line);
    if (!Now().TwoEmpty(xy) || AppendTwoEmptyPair(pBi, xy, pBc, pLt) == 0) return;
  }
}

int PointPatterns::Get_AnywhereEqualPBcCount(byte pBc) const {
  const BoardView now = Now();
  int count = 0;
  for (int q = 0; q < kPointCount; ++q) count += now.Holds(q, pBc) ? 1 : 0;
  return count;
}

std::vector<int> PointPatterns::Get_AdjacentEmptyIndexList(int pBi) const {
  std::vector<int> empties;
  // The result keeps the order of adjacentIndexList; Get_AnywhereEmptyIndexList goes by rising
  // point number.
  for (int n : adjacentIndexList[pBi]) {
    if (IsEmpty(n)) empties.push_back(n);
  }
  return empties;
}

std::vector<int> PointPatterns::Get_AnywhereEmptyIndexList() const {
  std::vector<int> empties;
  for (int q = 0; q < kPointCount; ++q) {
    if (IsEmpty(q)) empties.push_back(q);
  }
  return empties;
}

bool PointPatterns::SomeNeighbourHolds(const BoardView& board, int p, std::span<const int> except,
                                       byte c) const {
  return AnyNeighbour(p, except, [&](int n) { return board.Holds(n, c); });
}

bool PointPatterns::SomeNeighbourHoldsOther(const BoardView& board, int p,
                                            std::span<const int> except, byte c) const {
  return AnyNeighbour(p, except, [&](int n) { return board.HoldsOther(n, c); });
}

bool PointPatterns::NeighboursHoldOnly(const BoardView& board, int p, std::span<const int> except,
                                       byte c) const {
  // Empty neighbours are allowed, but at least one stone of c is needed, so a point with only
  // empty neighbours gives false.
  return SomeNeighbourHolds(board, p, except, c) && !SomeNeighbourHoldsOther(board, p, except, c);
}

bool PointPatterns::SomeLineOneEmptyOneEqual(const BoardView& board, int p, int skip,
                                             byte c) const {
  return AnyLine(p, {skip}, [&](const PointPair& xy) { return board.OneEmptyOneEqual(xy, c); });
}

// Two boards are mixed on purpose: stones are found where they stand now, free points on `after`.
// A stone whose one free neighbour is filled on `after` no longer counts as able to step, and a
// point vacated there counts as free.
bool PointPatterns::SomeStoneCanStep(byte c, const BoardView& after) const {
  const BoardView now = Now();
  return AnyPoint([&](int q) {
    return now.Holds(q, c) && AnyNeighbour(q, {}, [&](int n) { return after.IsEmpty(n); });
  });
}

void PointPatterns::AppendEmptyOfOneEmptyOneEqual(const PointPair& xy, byte c,
                                                  std::vector<int>& pLt) const {
  const int empty = Now().EmptyOfOneEmptyOneEqual(xy, c);
  // kNoPoint means the pair doesn't fit the pattern, and pLt is left as it was.
  if (empty != kNoPoint) AppendNew(pLt, empty);
}

// Appends both points of the two-empty pair xy of p and, when the other line of exactly one of
// them is one empty one equal, that line's empty point. Returns how many of the two have one.
int PointPatterns::AppendTwoEmptyPair(int p, const PointPair& xy, byte c,
                                      std::vector<int>& pLt) const {
  AppendNew(pLt, xy[0]);
  AppendNew(pLt, xy[1]);
  const bool first = Is_OneEmptyOneEqualPBcExceptPTbi(xy[0], p, c);
  const bool second = Is_OneEmptyOneEqualPBcExceptPTbi(xy[1], p, c);
  // If only xy[0] leads on, the list gains xy[0], xy[1] and the empty point of the other line of
  // xy[0], and the result is 1. If both lead on, the result is 2 and the list gains just the pair.
  // Leaving out p keeps the shared line from being read again.
  if (first != second) Is_OneEmptyOneEqualPBcExceptPTbiSet1ToPLt(first ? xy[0] : xy[1], p, c, pLt);
  return int(first) + int(second);
}

}  // namespace morris
