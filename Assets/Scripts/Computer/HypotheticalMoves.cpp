/*
 * Judges a step or hop before it is made, by asking line and neighbour questions of a view of the
 * board. StoneGoesToEmpty guards the tests, so a move it rejects gives false. AfterMove shows the
 * stone gone from pFbi and standing on pTbi, Now leaves it on pFbi, and WithArrival shows it on
 * both; which view a test reads is part of its meaning. Whether pFbi and pTbi are neighbours is
 * not checked, since hopping uses some of these tests too.
 */
#include "Computer/HypotheticalMoves.h"

namespace morris {

// Only the other two points of the lines through pTbi are compared, so the same test finds a mill
// the mover closes and a human line it blocks. The vacated pFbi counts as empty: with own stones
// on a and b of a line, moving b to c closes nothing.
bool HypotheticalMoves::Iftt_TwoEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pTbi, {}, [&](const PointPair& xy) { return moved.TwoEqual(xy, pBc); });
}

// Finds a line that the next step from pTbi could close. The neighbour n may be pFbi: a stone that
// steps out of its mill leaves two stones there and could step back.
bool HypotheticalMoves::Iftt_AdjacentEmpty__TwoEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  const BoardView now = Now();
  return AnyNeighbour(pTbi, {}, [&](int n) {
    return moved.IsEmpty(n) &&
           AnyLine(n, {pTbi}, [&](const PointPair& xy) { return now.TwoEqual(xy, pBc); });
  });
}

bool HypotheticalMoves::Iftt_AdjacentEqualPBcExceptPArr(int pFbi, int pTbi,
                                                        std::span<const int> pArr, byte pBc) const {
  return Iftb_AdjacentEqualPBcExceptPArr(pTbi, pFbi, pTbi, pArr, pBc);
}

// Here n is a stone of pBc in a full line next to pTbi, with no stone of another colour beside it
// apart from the points left out.
bool HypotheticalMoves::Iftt_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(int pFbi,
                                                                                  int pTbi,
                                                                                  byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView now = Now();
  return AnyNeighbour(pTbi, std::array{pFbi}, [&](int n) {
    return now.Holds(n, pBc) && AnyLine(n, {pFbi, pTbi}, [&](const PointPair& ab) {
             return now.TwoEqual(ab, pBc) &&
                    !Is_AdjacentNotEqualPBcExceptPArr(n, std::array{pTbi, ab[0], ab[1]}, pBc);
           });
  });
}

bool HypotheticalMoves::Iftt_OneEmptyOneEqualPBc(int pFbi, int pTbi, byte pBc) const {
  return StoneGoesToEmpty(pFbi, pTbi) &&
         SomeLineOneEmptyOneEqual(AfterMove(pFbi, pTbi), pTbi, kNoPoint, pBc);
}

// With pTbi and o held and e empty, a stone next to e but outside the line can step in and finish
// it.
bool HypotheticalMoves::Iftt_OneEmptyOneEqualPBc__1AdjacentEqualPBc(int pFbi, int pTbi,
                                                                    byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pTbi, {}, [&](const PointPair& xy) {
    const int empty = moved.EmptyOfOneEmptyOneEqual(xy, pBc);
    return empty != kNoPoint &&
           Iftb_AdjacentEqualPBcExceptPArr(empty, pFbi, pTbi,
                                           std::array{pFbi, pTbi, OtherOf(xy, empty)}, pBc);
  });
}

bool HypotheticalMoves::Iftt_TwoEmpty__TwoEmpty(int pFbi, int pTbi) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pTbi, {}, [&](const PointPair& ab) {
    return TwoEmptyEither(moved, ab, [&](int q) { return Iftb_TwoEmptyExceptPTbi(q, pFbi, pTbi); });
  });
}

bool HypotheticalMoves::Iftt_TwoEmpty__AdjacentEqualPBc__AdjacentEqualPBc(int pFbi, int pTbi,
                                                                          byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pTbi, {}, [&](const PointPair& ab) {
    const auto [a, b] = ab;
    return moved.TwoEmpty(ab) && Is_AdjacentEqualPBcExceptPArr(a, std::array{pTbi, b}, pBc) &&
           Is_AdjacentEqualPBcExceptPArr(b, std::array{pTbi, a}, pBc);
  });
}

bool HypotheticalMoves::Iftt_TwoEmpty__OneEmptyOneEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pTbi, {}, [&](const PointPair& ab) {
    return TwoEmptyEither(
        moved, ab, [&](int q) { return Iftb_OneEmptyOneEqualPBcExceptPTbi(q, pFbi, pTbi, pBc); });
  });
}

bool HypotheticalMoves::Iftt_TwoEmptyExceptPFbi__TwoEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  return AnyLine(pTbi, {}, [&](const PointPair& ab) {
    // The empty points are read from the present board, where the mover still fills pFbi, so a
    // line through pFbi does not count as empty.
    return TwoEmptyEither(Now(), ab,
                          [&](int q) { return Iftb_TwoEqualPBcExceptPTbi(q, pFbi, pTbi, pBc); });
  });
}

// The line's own stones are left out as neighbours, because one of them stepping into pTbi would
// break the pair.
bool HypotheticalMoves::Iftt_TwoEqualPBc_AdjacentEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pTbi, {}, [&](const PointPair& ab) {
    return moved.TwoEqual(ab, pBc) && Iftt_AdjacentEqualPBcExceptPArr(pFbi, pTbi, ab, pBc);
  });
}

bool HypotheticalMoves::Iftf_AdjacentEqualPBcExceptPArr(int pFbi, int pTbi,
                                                        std::span<const int> pArr, byte pBc) const {
  return Iftb_AdjacentEqualPBcExceptPArr(pFbi, pFbi, pTbi, pArr, pBc);
}

// Asks what the departure opens: pFbi becomes the gap of a line whose other two points hold pBc.
bool HypotheticalMoves::Iftf_TwoEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pFbi, {}, [&](const PointPair& xy) { return moved.TwoEqual(xy, pBc); });
}

bool HypotheticalMoves::Iftf_TwoEqualPBc_AdjacentEqualPBc(int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pFbi, {}, [&](const PointPair& ab) {
    return moved.TwoEqual(ab, pBc) && Iftf_AdjacentEqualPBcExceptPArr(pFbi, pTbi, ab, pBc);
  });
}

// Covers a line that takes two steps to close: q steps into pFbi, then a stone behind q moves up
// to q. A stone of another colour next to q rules this out.
bool HypotheticalMoves::Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc(
    int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pFbi, {}, [&](const PointPair& ab) {
    if (!moved.TwoEqual(ab, pBc)) return false;
    // From the middle of the line both ends are next to pFbi, from an end only the middle.
    return std::any_of(ab.begin(), ab.end(), [&](int q) {
      return AreNeighbours(pFbi, q) &&
             Iftb_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(
                 q, pFbi, pTbi, std::array{pFbi, OtherOf(ab, q)}, pBc);
    });
  });
}

// The mover counts on both pFbi and pTbi here, so it can affect the answer from either point
// unless pArr leaves that point out.
bool HypotheticalMoves::Iftb_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(
    int pBi, int pFbi, int pTbi, std::span<const int> pArr, byte pBc) const {
  return StoneGoesToEmpty(pFbi, pTbi) &&
         NeighboursHoldOnly(BoardView::WithArrival(*this, pFbi, pTbi), pBi, pArr, pBc);
}

bool HypotheticalMoves::Iftb_AdjacentEqualPBcExceptPArr(int pBi, int pFbi, int pTbi,
                                                        std::span<const int> pArr, byte pBc) const {
  return StoneGoesToEmpty(pFbi, pTbi) && SomeNeighbourHolds(AfterMove(pFbi, pTbi), pBi, pArr, pBc);
}

bool HypotheticalMoves::Iftb_OneEmptyOneEqualPBcExceptPTbi(int pBi, int pFbi, int pTbi,
                                                           byte pBc) const {
  return StoneGoesToEmpty(pFbi, pTbi) &&
         SomeLineOneEmptyOneEqual(AfterMove(pFbi, pTbi), pBi, pTbi, pBc);
}

bool HypotheticalMoves::Iftb_TwoEmptyExceptPTbi(int pBi, int pFbi, int pTbi) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView moved = AfterMove(pFbi, pTbi);
  return AnyLine(pBi, {pTbi}, [&](const PointPair& xy) { return moved.TwoEmpty(xy); });
}

// Leaving out lines through pFbi or pTbi drops the two points the move changes, so the present
// board gives the same answer as the board after it.
bool HypotheticalMoves::Iftb_TwoEqualPBcExceptPTbi(int pBi, int pFbi, int pTbi, byte pBc) const {
  if (!StoneGoesToEmpty(pFbi, pTbi)) return false;
  const BoardView now = Now();
  return AnyLine(pBi, {pTbi, pFbi}, [&](const PointPair& xy) { return now.TwoEqual(xy, pBc); });
}

// Free points are judged after the move, so pFbi counts as free: a stone of pBc beside it can step
// there and the answer is false.
bool HypotheticalMoves::Ift_AllAnywhereEqualPBc__NoAdjacentEmpty(int pFbi, int pTbi,
                                                                 byte pBc) const {
  // The stones are taken where they stand now, the moving one still on pFbi.
  return StoneGoesToEmpty(pFbi, pTbi) && !SomeStoneCanStep(pBc, AfterMove(pFbi, pTbi));
}

// Tries the stone on each neighbouring point; occupied ones fail inside Iftt_TwoEqualPBc, so they
// need no separate test.
bool HypotheticalMoves::IsNotEmpty_AdjacentEmpty__TwoEqualPBc(int pBi) const {
  const byte color = ColorAt(pBi);
  return color != 0 &&
         AnyNeighbour(pBi, {}, [&](int n) { return Iftt_TwoEqualPBc(pBi, n, color); });
}

}  // namespace morris
