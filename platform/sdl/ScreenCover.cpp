/*
 * Searches from the last command backwards, so the first match is the topmost cover and nothing
 * beneath it is examined.
 */
#include "platform/sdl/ScreenCover.h"

namespace platform::sdl {

namespace {

bool Covers(const Rect& area, Vec2 screen) {
  return area.x <= 0 && area.y <= 0 && area.x + area.w >= screen.x && area.y + area.h >= screen.y;
}

}  // namespace

std::optional<std::size_t> LastScreenCover(const std::vector<DrawCommand>& commands, Vec2 screen,
                                           const OpaqueArea& opaqueArea) {
  // The index is tested before it is decremented, so the unsigned count stops after 0 and an empty
  // list is skipped.
  for (std::size_t i = commands.size(); i-- > 0;) {
    std::optional<Rect> area = opaqueArea(commands[i]);
    if (area && Covers(*area, screen)) return i;
  }
  return std::nullopt;
}

}  // namespace platform::sdl
