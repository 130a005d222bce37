#pragma once
// Which part of a frame's draw list can be seen: everything under a picture that covers the
// whole screen with opaque pixels is hidden, and so is the background colour.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/DrawList.h"

namespace platform::sdl {

// The opaque rectangle a command paints in full, if it paints one.
using OpaqueArea = std::function<std::optional<Rect>(const DrawCommand&)>;

// The last command whose opaque area covers the screen, or none: then the frame starts with
// the background colour.
std::optional<std::size_t> LastScreenCover(const std::vector<DrawCommand>& commands, Vec2 screen,
                                           const OpaqueArea& opaqueArea);

}  // namespace platform::sdl
