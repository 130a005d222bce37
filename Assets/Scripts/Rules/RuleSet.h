#pragma once
// The numbers and tables of the rules, named once: how many stones a side places, how few it
// may keep before it hops or loses, and which points make a line.
#include <array>

#include "Rules/BoardTopology.h"

namespace morris {

// Stones each side places before it starts moving.
inline constexpr int kStonesPerSide = 9;
// A side down to this many stones hops; taking one of them ends the game.
inline constexpr int kHoppingStones = 3;

// The other two points of a line through some point, smaller index first.
using PointPair = std::array<int, 2>;

// The other two points of the horizontal ([0]) and vertical ([1]) line through each point.
// clang-format off: aligned by hand, one point a column.
inline constexpr std::array<std::array<PointPair, kPointCount>, 2> kLinePartners = {{
    {{{1, 2},   {0, 2},   {0, 1},   {4, 5},   {3, 5},   {3, 4},   {7, 8},   {6, 8},
      {6, 7},   {10, 11}, {9, 11},  {9, 10},  {13, 14}, {12, 14}, {12, 13}, {16, 17},
      {15, 17}, {15, 16}, {19, 20}, {18, 20}, {18, 19}, {22, 23}, {21, 23}, {21, 22}}},
    {{{9, 21},  {4, 7},  {14, 23}, {10, 18}, {1, 7},  {13, 20}, {11, 15}, {1, 4},
      {12, 17}, {0, 21}, {3, 18},  {6, 15},  {8, 17}, {5, 20},  {2, 23},  {6, 11},
      {19, 22}, {8, 12}, {3, 10},  {16, 22}, {5, 13}, {0, 9},   {16, 19}, {2, 14}}},
}};
// clang-format on

// How long the board stays in view before the result shows, by how the game was won.
inline constexpr float kReductionWinDelay = 1.5f;
inline constexpr float kBlockadeWinDelay = 0.5f;

}  // namespace morris
