#pragma once
// The geometry of a nine-sliced picture: the corners keep their shape, the edges stretch along
// their length and the centre both ways. Pure arithmetic, so it is tested without a screen.
#include <vector>

#include "platform/Math.h"
#include "platform/View.h"

namespace platform::sdl {

struct SlicePiece {
  Rect source;  // texture pixels
  Rect target;  // screen pixels
};

// The pieces that cover `target` exactly. A border too large for the picture is shrunk to keep
// a middle pixel; one too large for the target is shrunk to half its shorter side, on both
// axes, so corners stay round. Empty pieces are left out.
std::vector<SlicePiece> NineSlice(Vec2 textureSize, float sourceBorder, const Rect& target,
                                  float targetBorder);

}  // namespace platform::sdl
