#pragma once
// The board as 24 characters, point 0 first: '.' for an empty point, '1' or '2' for the colour
// on it. Tools print it and read it, and tests compare against it.
#include <string>

#include "Rules/BoardReader.h"

namespace morris {

std::string BoardText(const Board& board);
std::string BoardText(const BoardReader& board);
// Reads 24 characters of '.', '1' and '2'; any other character reads as an empty point.
Board BoardFromText(const std::string& text);

}  // namespace morris
