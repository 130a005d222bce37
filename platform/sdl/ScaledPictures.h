#pragma once
// Pictures painted once at the pixel size they are drawn at, for a renderer that scales in
// software, where stretching a picture over the screen every frame costs many times a plain
// copy. A picture is kept at a size once it is drawn at that size a second time, in the same
// frame or the next (a growing or shrinking picture is stretched as before), and is dropped
// after a frame that did not draw it, so only what the screen shows is kept. A renderer that
// scales on the graphics card keeps nothing.
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

// What is painted: a picture's part (or all of it), nine-sliced or not, at a size in pixels.
struct ScaledKey {
  std::string picture;
  int partX = 0, partY = 0, partW = 0, partH = 0;
  int border = 0;
  float borderPixels = 0;
  int width = 0, height = 0;
};

inline bool operator<(const ScaledKey& a, const ScaledKey& b) {
  auto fields = [](const ScaledKey& k) {
    return std::tie(k.picture, k.partX, k.partY, k.partW, k.partH, k.border, k.borderPixels,
                    k.width, k.height);
  };
  return fields(a) < fields(b);
}

class ScaledPictures {
 public:
  explicit ScaledPictures(SDL_Renderer* renderer);

  // The kept picture for `key`, or null while it is not (yet) kept: then draw as before.
  SDL_Texture* Find(const ScaledKey& key);
  // Paints a picture to keep for `key` (whose last Find gave null) when the key was asked for
  // before: `paint` draws it at the renderer's origin, without blending or tint.
  SDL_Texture* MakeIfRepeated(const ScaledKey& key, bool opaque,
                              const std::function<void()>& paint);
  void EndFrame();

 private:
  struct Entry {
    TexturePtr texture;
    unsigned lastFrame = 0;
    bool repeated = false;
  };
  TexturePtr Make(const ScaledKey& key, bool opaque, const std::function<void()>& paint);

  SDL_Renderer* renderer_;
  bool enabled_ = false;
  unsigned frame_ = 1;
  std::map<ScaledKey, Entry> kept_;
};

}  // namespace platform::sdl
