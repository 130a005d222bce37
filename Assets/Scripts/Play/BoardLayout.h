#pragma once
// Where the 7 x 7 board grid stands on a screen of any shape, by the one rule both screens with a
// board follow: the grid spans the width the screen shows at the reference height of 2400 units,
// and a screen too wide to fit the board and two rows above and below it widens the camera
// instead, shrinking the board picture to match.
#include <optional>

#include "platform/Math.h"

namespace platform {
class Node;
class View;
}  // namespace platform

namespace morris {

// Depths on the board: the last-move marker in front of the stones, the stones in front of the
// point markers.
inline constexpr float kPointDepth = 600;
inline constexpr float kStoneDepth = 500;
inline constexpr float kMarkerDepth = 490;

// The grid: the spacing of neighbouring cells and the position of cell (0, 0).
struct BoardGrid {
  float distance = 0;
  float startX = 0;
  float startY = 0;

  // Point pBi at depth z.
  platform::Vec3 PointPosition(int pBi, float z) const;
};

struct BoardFit {
  BoardGrid grid;
  std::optional<float> widenedHalfHeight;  // the camera's half-height, when it must grow
  float backgroundSide = 0;                // the square board picture's side, in canvas units

  // Sets the camera and sizes the board picture.
  void ApplyTo(platform::View& view, platform::Node& boardBackground) const;
};

BoardFit FitBoard(int screenWidth, int screenHeight, int columns, int rows);

}  // namespace morris
