#pragma once
// Generated runs of `morris-cli play`: scripts of taps, drags, board operations called
// directly, waits, keys, clicks and typing in every mode, many of them faulty.
#include <string>

#include "Dice.h"
#include "FuzzCase.h"

namespace fuzz {

// `folder` is a folder the run may name as a wrong input.
FuzzCase PlayCase(Dice& dice, const std::string& folder);

}  // namespace fuzz
