/*
 * Settles what it can from the pixel format, then scans a 32-bit surface row by row and stops at
 * the first pixel below full alpha.
 */
#include "platform/sdl/Opacity.h"

namespace platform::sdl {

bool EveryPixelOpaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0 && !SDL_HasColorKey(&surface)) return true;
  // Answering false without a scan only costs blending, while a wrong true would lose see-through
  // pixels.
  if (SDL_HasColorKey(&surface) || format.BytesPerPixel != 4) return false;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface.h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w && opaque; ++x) opaque = (row[x] & format.Amask) == format.Amask;
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace platform::sdl
