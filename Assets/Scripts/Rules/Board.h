#pragma once
// The colour on each of the 24 points as a plain value: what the game holds, what the legality
// rules judge, and what the screen draws.
#include <array>
#include <cstdint>

#include "Rules/BoardTopology.h"

namespace morris {

using byte = std::uint8_t;

struct Board {
  // 0 on an empty point, else the colour 1 or 2 of its stone.
  std::array<byte, kPointCount> colors{};

  // A point off the board reads empty.
  byte ColorAt(int point) const {
    return point >= 0 && point < kPointCount ? colors[std::size_t(point)] : 0;
  }
  bool IsEmpty(int point) const { return ColorAt(point) == 0; }

  bool operator==(const Board&) const = default;
};

}  // namespace morris
