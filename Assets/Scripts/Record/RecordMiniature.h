#pragma once
// A small picture of a board position: one stone picture per occupied point, placed over a
// board picture (a UI element) where that point lies on it.
#include <array>
#include <string>
#include <vector>

#include "Rules/BoardReader.h"
#include "Rules/BoardTopology.h"

namespace platform {
class Node;
}

namespace morris {

// Fills `board` with the stones of `colors`; picture c - 1 shows colour c.
void ShowMiniature(platform::Node& board, const std::array<byte, kPointCount>& colors,
                   const std::vector<std::string>& pictures);

}  // namespace morris
