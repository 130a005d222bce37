#pragma once
// Whether a decoded picture has a see-through pixel, asked once when it is loaded: an opaque
// picture can be drawn without blending.
#include <SDL.h>

namespace platform::sdl {

bool EveryPixelOpaque(SDL_Surface& surface);

}  // namespace platform::sdl
