#pragma once
// What a screen reader says of the board: a point's name on the board's letters and numbers
// ("a1" bottom left, "g7" top right), what stands there, and each action as it happens.
#include <string>

#include "Rules/Action.h"
#include "Rules/Board.h"

namespace morris {

// How the sides are called in a mode: each side's name as it acts ("You", "Blue") and as it
// owns a stone ("your", "Blue's"), seen from this device.
struct SpokenSides {
  std::string me, opponent;
  std::string meOwns, opponentOwns;
};
SpokenSides SidesOfMode(int mode);

std::string PointName(int point);

// What a point's mark on the screen says, beside its stone.
enum class PointMark { kNone, kPicked, kTarget, kTakeable };

// "d2, Blue's stone, can be removed"; `meColor` tells whose a stone is.
std::string PointLabel(int point, byte color, byte meColor, const SpokenSides& sides,
                       PointMark mark);

// "The computer moved from a1 to a4." `me` says which side acted.
std::string SpokenAction(const Action& action, bool me, const SpokenSides& sides);

}  // namespace morris
