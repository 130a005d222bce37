#pragma once
// Values and command-line words that are sometimes right and often not: numbers at and beyond
// the edges of their range and type, malformed text, unknown options, stray arguments.
#include <string>
#include <vector>

#include "Dice.h"
#include "FuzzCase.h"

namespace fuzz {

// A whole number, mostly from low to high, else at an edge, wider than 32 or 64 bits, or no
// number at all.
std::string NumberText(Dice& dice, long long low, long long high);
// "WxH": mostly a usable size, sometimes one out of range or malformed.
std::string ScreenText(Dice& dice);
// Now and then spoils a well-made command line: an unknown option, an option given twice, an
// option without its value, a stray argument, a folder or a missing file as input, or --help.
void Spoil(Dice& dice, FuzzCase& fuzzCase, const std::string& folder);

}  // namespace fuzz
