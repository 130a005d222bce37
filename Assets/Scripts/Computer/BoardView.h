#pragma once
// The colour on each point of the board as it stands, or as it would stand after one stone went
// somewhere, so that the same pattern tests judge a move before it is made, without touching the
// board.
#include "Rules/BoardReader.h"

namespace morris {

class BoardView {
 public:
  static BoardView Now(const BoardReader& board) { return {board, kNoPoint, kNoPoint, 0}; }
  // The stone on `from` has gone to `to`.
  static BoardView AfterMove(const BoardReader& board, int from, int to) {
    return {board, from, to, board.ColorAt(from)};
  }
  // The stone on `from` stands on `to` as well: it has arrived but not yet left.
  static BoardView WithArrival(const BoardReader& board, int from, int to) {
    return {board, kNoPoint, to, board.ColorAt(from)};
  }
  // One more stone, of colour c, stands on p.
  static BoardView WithStone(const BoardReader& board, int p, byte c) {
    return {board, kNoPoint, p, c};
  }

  byte ColorAt(int q) const {
    if (q == filled_) return filledColor_;
    if (q == vacated_) return 0;
    return board_.ColorAt(q);
  }
  bool IsEmpty(int q) const { return ColorAt(q) == 0; }
  // No point holds colour 0, and an empty point holds neither c nor another colour.
  bool Holds(int q, byte c) const { return c != 0 && ColorAt(q) == c; }
  bool HoldsOther(int q, byte c) const {
    const byte stone = ColorAt(q);
    return stone != 0 && stone != c;
  }

  bool TwoEqual(const PointPair& xy, byte c) const { return Holds(xy[0], c) && Holds(xy[1], c); }
  bool TwoEmpty(const PointPair& xy) const { return IsEmpty(xy[0]) && IsEmpty(xy[1]); }
  // The empty point of xy when the other one holds c, else kNoPoint.
  int EmptyOfOneEmptyOneEqual(const PointPair& xy, byte c) const {
    if (IsEmpty(xy[0]) && Holds(xy[1], c)) return xy[0];
    if (IsEmpty(xy[1]) && Holds(xy[0], c)) return xy[1];
    return kNoPoint;
  }
  bool OneEmptyOneEqual(const PointPair& xy, byte c) const {
    return EmptyOfOneEmptyOneEqual(xy, c) != kNoPoint;
  }
  bool OneEmptyOneNotEqual(const PointPair& xy, byte c) const {
    return (IsEmpty(xy[0]) && HoldsOther(xy[1], c)) || (IsEmpty(xy[1]) && HoldsOther(xy[0], c));
  }

 private:
  BoardView(const BoardReader& board, int vacated, int filled, byte filledColor)
      : board_(board), vacated_(vacated), filled_(filled), filledColor_(filledColor) {}

  const BoardReader& board_;
  int vacated_;
  int filled_;
  byte filledColor_;
};

}  // namespace morris
