/*
 * Shrinks a font size in proportion to the overflow, and places a rendered text's rectangle within
 * an area.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

int FittingFontPixels(int pixels, float width, float areaWidth) {
  if (width <= areaWidth || width <= 0 || areaWidth <= 0) return pixels;
  // At 40 pixels a width of 300 in an area of 200 gives 26.67, cut to 26; rounding up could
  // overflow again.
  return std::max(1, int(std::floor(float(pixels) * areaWidth / width)));
}

Rect PlaceText(const Rect& area, Vec2 size, TextAlign align) {
  float x = area.x + (area.w - size.x) / 2;
  if (align == TextAlign::kLeft) x = area.x;
  if (align == TextAlign::kRight) x = area.x + area.w - size.x;
  return {x, area.y + (area.h - size.y) / 2, size.x, size.y};
}

}  // namespace platform::sdl
