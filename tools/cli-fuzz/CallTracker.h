#pragma once
// Board operations for a script that fit the board the script's own calls leave: placements on
// free points while a side has stones left, moves of the side to act's stones, a removal after
// each mill, the turn passing between. It cannot see what taps or the computer do, so a script
// mixing them may leave it behind; then its calls fail like any others.
#include <array>
#include <string>

#include "Dice.h"

namespace fuzz {

class CallTracker {
 public:
  explicit CallTracker(Dice& dice) : dice_(dice) {}

  // The next call line; now and then one the rules would not allow though the board has what
  // it needs (a tenth stone, a jump across the board, a placement when a removal is due).
  std::string Next();

 private:
  std::string Remove();
  std::string PlaceOrMove();
  // After a stone has come to `point`: a mill keeps the turn for a removal, else it passes.
  void HandOver(int point);
  // A random point holding `side` (0 for a free one), or -1 after a few misses.
  int PointOf(int side);
  int Other() const { return 3 - toAct_; }

  Dice& dice_;
  std::array<int, 24> board_{};  // 0 free, 1 the side that began, 2 the other
  std::array<int, 3> placed_{};
  int toAct_ = 1;
  bool removalDue_ = false;
};

}  // namespace fuzz
