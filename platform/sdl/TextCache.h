#pragma once
// Texts drawn with TrueType fonts at their real pixel size, kept as textures by text, size,
// weight and colour (the alpha is applied when drawing, so a fading text renders once). When
// more are kept than a frame plausibly shows, those not drawn in the last frame go. Without the
// font files, which the build copies next to the game, texts are left out and that is said once.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/Math.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

struct RenderedText {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::string fontDirectory);

  // The width in pixels of the text's widest line at a size and weight, without drawing it;
  // 0 without a font.
  int Measure(const std::string& text, int pixels, bool bold);
  // The drawn text, or null for an empty text or without a font.
  const RenderedText* Get(const std::string& text, int pixels, bool bold, Color color);
  // Ends a frame: forgets texts that were not drawn in it when too many are kept.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, bool, std::uint32_t>;
  struct Entry {
    TexturePtr texture;
    RenderedText text;
    std::uint64_t lastFrame = 0;
  };
  TTF_Font* Font(int pixels, bool bold);

  SDL_Renderer* renderer_;
  std::string fontDirectory_;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::map<Key, Entry> texts_;
  std::uint64_t frame_ = 0;
  bool fontMissingSaid_ = false;
};

}  // namespace platform::sdl
