/*
 * Lays out banners and the close button in dp, then scales them to pixels by one density taken
 * from the screen.
 */
#include "platform/sdl/AdGeometry.h"

#include <algorithm>

namespace platform::sdl {

// The floor of 1 keeps sizes from shrinking below their dp count on smaller windows.
float PixelsPerDp(Vec2 screen) { return std::max(1.0f, std::min(screen.x / 360, screen.y / 640)); }

float AdaptiveBannerHeightDp(float widthDp) {
  if (widthDp < 400) return 50;
  if (widthDp < 720) return 60;
  return 90;
}

Rect BannerArea(BannerSize size, BannerPosition position, Vec2 screen) {
  float dp = PixelsPerDp(screen);
  Vec2 extent = size == BannerSize::kMediumRectangle
                    ? Vec2{300 * dp, 250 * dp}
                    : Vec2{screen.x, AdaptiveBannerHeightDp(screen.x / dp) * dp};
  float x = (screen.x - extent.x) / 2;
  float y = position == BannerPosition::kBottom ? screen.y - extent.y : (screen.y - extent.y) / 2;
  return {x, y, extent.x, extent.y};
}

Rect CloseButtonArea(Vec2 screen) {
  float dp = PixelsPerDp(screen);
  // 64 is the 16 dp margin plus the button's own 48.
  return {screen.x - 64 * dp, 16 * dp, 48 * dp, 48 * dp};
}

}  // namespace platform::sdl
