/*
 * Turns picture names into renderer textures. Get loads a file through LoadFile, Load and
 * FromSurface when its name has no texture yet, and stamps the entry with the current frame.
 * EndFrame frees the textures without that stamp and starts the next frame, so it has to run after
 * the frame's last Get. The white picture and the placeholder are made in the constructor and live
 * outside the map, so EndFrame leaves them alone.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/Opacity.h"

namespace platform::sdl {

namespace {

constexpr int kPlaceholderSide = 48;
constexpr float kPlaceholderRadius = 14;
constexpr float kPlaceholderOutline = 4;

// Coverage of the rounded square of side `side` at the pixel centre (x, y): 1 inside, 0
// outside, a one-pixel ramp at the edge so the frame is smooth.
float RoundedSquareCoverage(float x, float y, float side, float radius, float inset) {
  float half = side / 2 - inset;
  // The result is built from a signed distance to the rounded edge, negative inside. With side 48,
  // radius 14 and inset 0, the corner pixel (0.5, 0.5) has qx = qy = 13.5, lies about 5.1 outside
  // and gets 0.
  float qx = std::abs(x - side / 2) - (half - radius);
  float qy = std::abs(y - side / 2) - (half - radius);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                  std::min(std::max(qx, qy), 0.0f) - radius;
  return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

// Magenta, half see-through, with a solid rim: plainly not part of the art.
SurfacePtr PlaceholderSurface() {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSide, kPlaceholderSide, 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!surface) return surface;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < kPlaceholderSide; ++y) {
    for (int x = 0; x < kPlaceholderSide; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float outer = RoundedSquareCoverage(px, py, kPlaceholderSide, kPlaceholderRadius, 0);
      // Taking the outline off the radius as well as the side keeps both corner arcs on the same
      // centres, so the rim is equally wide all round.
      float inner = RoundedSquareCoverage(
          px, py, kPlaceholderSide, kPlaceholderRadius - kPlaceholderOutline, kPlaceholderOutline);
      // The rim comes to 1 and the middle to 0.55, stored below as 255 and 140.
      float alpha = outer * (1 - inner) + inner * 0.55f;
      Uint8* p = pixels + y * surface->pitch + x * 4;
      p[0] = 235;
      p[1] = Uint8(60 + 120 * (outer - inner));
      p[2] = 190;
      p[3] = Uint8(std::lround(alpha * 255));
    }
  }
  return surface;
}

TexturePtr FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

TextureCache::Entry TextureCache::Load(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface || !EveryPixelOpaque(*surface)) return {FromSurface(renderer, surface), false};
  // Without an alpha channel, in the format most windows have, a software renderer copies the
  // picture straight onto the screen.
  SurfacePtr solid(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0));
  // If the conversion fails the original surface serves, and its pixels are just as opaque.
  return {FromSurface(renderer, solid ? solid.get() : surface), true};
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {
  SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  if (white) SDL_FillRect(white.get(), nullptr, 0xffffffffu);
  white_ = Load(renderer_, white.get());
  placeholder_ = FromSurface(renderer_, PlaceholderSurface().get());
}

TextureCache::Entry TextureCache::LoadFile(const std::string& name) const {
  SurfacePtr surface(IMG_Load((directory_ + "/" + name + ".png").c_str()));
  Entry entry = Load(renderer_, surface.get());
  // A texture that could not be created counts as missing too, so Get does not try again each
  // frame.
  entry.missing = !entry.texture;
  return entry;
}

LoadedPicture TextureCache::Get(const std::string& name) {
  Entry* entry = &white_;
  if (name != "white") {
    entry = &textures_[name];
    if (!entry->texture && !entry->missing) *entry = LoadFile(name);
    // Set after the load, because the entry from LoadFile comes with lastFrame 0 and EndFrame
    // would free it at once.
    entry->lastFrame = frame_;
  }
  return {entry->texture.get(), entry->texture && entry->opaque};
}

void TextureCache::EndFrame() {
  for (auto& [name, entry] : textures_) {
    // The entry itself stays: with missing false Get loads the file again, with missing true it
    // does not.
    if (entry.lastFrame != frame_) entry.texture.reset();
  }
  ++frame_;
}

}  // namespace platform::sdl
