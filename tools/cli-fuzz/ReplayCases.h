#pragma once
// Generated runs of `morris-cli replay`: records that mostly fit the board they meet (so replays
// run long) and now and then do not, stored preferences of every value type, and step lists
// with presses far beyond a record's ends.
#include <string>

#include "Dice.h"
#include "FuzzCase.h"

namespace fuzz {

// Files the run names are made in `work`.
FuzzCase ReplayCase(Dice& dice, const std::string& work);

}  // namespace fuzz
