#pragma once
// Where a line of text goes in its element's rectangle: aligned across as the element says,
// centred down, and set smaller when it would not fit across. Pure arithmetic.
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/View.h"

namespace platform::sdl {

// The pixel size at which a text measuring `width` at `pixels` fits `areaWidth` (never larger
// than `pixels`, never below 1).
int FittingFontPixels(int pixels, float width, float areaWidth);

// The rectangle of a rendered text of `size` pixels inside `area`.
Rect PlaceText(const Rect& area, Vec2 size, TextAlign align);

}  // namespace platform::sdl
