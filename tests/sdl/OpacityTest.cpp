// A decoded picture is opaque only when no pixel lets anything through.
#include <gtest/gtest.h>

#include "platform/sdl/Opacity.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {
namespace {

// SDL_FillRect writes the alpha as it is, without blending. A format with no alpha channel, such
// as RGB24, ignores it.
SurfacePtr Filled(Uint32 format, Uint8 alpha) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 0, format));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 200, 30, alpha));
  return s;
}

TEST(Opacity, Picture_OpaqueOnlyWithoutASeeThroughPixel) {
  EXPECT_TRUE(EveryPixelOpaque(*Filled(SDL_PIXELFORMAT_RGBA32, 255)));
  EXPECT_TRUE(EveryPixelOpaque(*Filled(SDL_PIXELFORMAT_ARGB8888, 255)));
  EXPECT_TRUE(EveryPixelOpaque(*Filled(SDL_PIXELFORMAT_RGB24, 255)));
  EXPECT_FALSE(EveryPixelOpaque(*Filled(SDL_PIXELFORMAT_RGBA32, 0)));

  SurfacePtr corner = Filled(SDL_PIXELFORMAT_RGBA32, 255);
  // The last pixel of the 8 by 4 picture, one step below full alpha: a scan that ends early or
  // allows a tolerance would miss it.
  SDL_Rect last{7, 3, 1, 1};
  SDL_FillRect(corner.get(), &last, SDL_MapRGBA(corner->format, 10, 200, 30, 254));
  EXPECT_FALSE(EveryPixelOpaque(*corner));

  SurfacePtr keyed = Filled(SDL_PIXELFORMAT_RGB24, 255);
  // No pixel here is black, so having a colour key is enough to count as not opaque.
  SDL_SetColorKey(keyed.get(), SDL_TRUE, SDL_MapRGB(keyed->format, 0, 0, 0));
  EXPECT_FALSE(EveryPixelOpaque(*keyed));
}

}  // namespace
}  // namespace platform::sdl
