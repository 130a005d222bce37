#pragma once
// The fixed geometry of the Nine Men's Morris board: which grid cells are points, and the
// neighbour and drag-correction tables every rule, input handler and AI test reads.
//
//   21 ----------- 22 ----------- 23      row 6
//    |              |              |
//    |    18 ----- 19 ----- 20     |      row 5
//    |     |        |        |     |
//    |     |    15-16-17     |     |      row 4
//    |     |    |       |    |     |
//    9 -- 10 -- 11      12 -- 13 -- 14     row 3
//    |     |    |       |    |     |
//    |     |    6 - 7 - 8    |     |      row 2
//    |     |        |        |     |
//    |     3 ------ 4 ------ 5     |      row 1
//    |              |              |
//    0 ------------ 1 ------------ 2      row 0
//
// Points are numbered row by row from the bottom, left to right. Direction codes: 0 right,
// 1 up, 2 left, 3 down; -1 means "no such point".
#include <array>

namespace morris {

// clang-format off: the tables are aligned by hand, one point a column.

inline constexpr int kPointCount = 24;
inline constexpr int kNoPoint = -1;

enum Direction : int { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };

struct GridCell {
  int column;
  int row;
};

// Grid cell of each point, in point order.
inline constexpr std::array<GridCell, kPointCount> kPointCells = {{
    {0, 0}, {3, 0}, {6, 0}, {1, 1}, {3, 1}, {5, 1}, {2, 2}, {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3},
    {4, 3}, {5, 3}, {6, 3}, {2, 4}, {3, 4}, {4, 4}, {1, 5}, {3, 5}, {5, 5}, {0, 6}, {3, 6}, {6, 6},
}};

// Neighbour of each point in direction 0 / 1 / 2 / 3.
inline constexpr std::array<std::array<int, 4>, kPointCount> kNeighbourByDirection = {{
    {1, 9, -1, -1},   {2, 4, 0, -1},    {-1, 14, 1, -1},  {4, 10, -1, -1},  {5, 7, 3, 1},
    {-1, 13, 4, -1},  {7, 11, -1, -1},  {8, -1, 6, 4},    {-1, 12, 7, -1},  {10, 21, -1, 0},
    {11, 18, 9, 3},   {-1, 15, 10, 6},  {13, 17, -1, 8},  {14, 20, 12, 5},  {-1, 23, 13, 2},
    {16, -1, -1, 11}, {17, 19, 15, -1}, {-1, -1, 16, 12}, {19, -1, -1, 10}, {20, 22, 18, 16},
    {-1, -1, 19, 13}, {22, -1, -1, 9},  {23, -1, 21, 19}, {-1, -1, 22, 14},
}};

// Drag correction: for a point and a direction along its own square's side, the corner of the
// next square inward. -1 where there is none (always for the inner square).
inline constexpr std::array<std::array<int, 4>, kPointCount> kDiagonalByDirection = {{
    {3, 3, -1, -1},   {5, -1, 3, -1},   {-1, 5, 5, -1},   {6, 6, -1, -1},   {8, -1, 6, -1},
    {-1, 8, 8, -1},   {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, 18, -1, 3},
    {-1, 15, -1, 6},  {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, 17, -1, 8},  {-1, 20, -1, 5},
    {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {15, -1, -1, 15}, {17, -1, 15, -1},
    {-1, -1, 17, 17}, {18, -1, -1, 18}, {20, -1, 18, -1}, {-1, -1, 20, 20},
}};

// clang-format on

}  // namespace morris
