#pragma once
// Generated runs of `morris-cli ai`: positions in every phase, mostly well formed and possible,
// some with fields of the wrong type, numbers out of range or wider than their type, or no JSON.
#include <string>

#include "Dice.h"
#include "FuzzCase.h"

namespace fuzz {

FuzzCase AiCase(Dice& dice, const std::string& folder);

}  // namespace fuzz
