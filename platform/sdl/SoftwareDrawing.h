#pragma once
// Whether a renderer draws in software and can draw into a picture: only then do the kept copies
// of scaled pictures and a frame's base pay, since a graphics card scales and blends for next to
// nothing.
#include <SDL.h>

namespace platform::sdl {

inline bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
         (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace platform::sdl
