#include "platform/sdl/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::sdl {

namespace {

// Cut positions along one axis: start, end of the first border, start of the last, end.
std::array<float, 4> Cuts(float start, float length, float border) {
  return {start, start + border, start + length - border, start + length};
}

// On screen the cuts fall on whole pixels, so neighbouring pieces share their edges exactly: a
// renderer that rounds each piece by itself would otherwise leave a line of background between.
std::array<float, 4> PixelCuts(float start, float length, float border) {
  auto cuts = Cuts(start, length, border);
  for (float& cut : cuts) cut = std::round(cut);
  return cuts;
}

}  // namespace

std::vector<SlicePiece> NineSlice(Vec2 textureSize, float sourceBorder, const Rect& target,
                                  float targetBorder) {
  // At least one source pixel stays in the middle, so the stretched parts have something to show.
  float source =
      std::clamp(sourceBorder, 0.0f, std::floor((std::min(textureSize.x, textureSize.y) - 1) / 2));
  float onScreen = std::clamp(targetBorder, 0.0f, std::min(target.w, target.h) / 2);
  auto sx = Cuts(0, textureSize.x, source), sy = Cuts(0, textureSize.y, source);
  auto tx = PixelCuts(target.x, target.w, onScreen), ty = PixelCuts(target.y, target.h, onScreen);
  std::vector<SlicePiece> pieces;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Rect s{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
      Rect t{tx[column], ty[row], tx[column + 1] - tx[column], ty[row + 1] - ty[row]};
      if (s.w <= 0 || s.h <= 0 || t.w <= 0 || t.h <= 0) continue;
      pieces.push_back({s, t});
    }
  }
  return pieces;
}

}  // namespace platform::sdl
