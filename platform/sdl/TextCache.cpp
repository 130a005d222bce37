/*
 * Turns strings into textures and hands out the same one until it is evicted. Get() looks the text
 * up, and on a miss takes a font from Font(), renders to a surface and uploads that; Measure()
 * shares the fonts but stores nothing. Each hit or new entry is stamped with the current frame
 * number, which EndFrame() reads to choose what goes, so it must run once after the frame's
 * drawing.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform::sdl {

namespace {

constexpr std::size_t kKeptTexts = 256;
constexpr std::size_t kKeptFonts = 24;
constexpr const char* kRegularFont = "DejaVuSans.ttf";
constexpr const char* kBoldFont = "DejaVuSans-Bold.ttf";

// The clamp keeps the result within a byte: 1.2 gives 255 instead of wrapping round, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t Channel(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

std::uint32_t PackRgb(Color c) {
  return std::uint32_t(Channel(c.r)) << 16 | std::uint32_t(Channel(c.g)) << 8 | Channel(c.b);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDirectory)
    : renderer_(renderer), fontDirectory_(std::move(fontDirectory)) {}

// The pointer is good only until a later call, since a miss with 24 fonts held closes them all. A
// font that failed to open is stored as null, so the disk is not tried again for that size and
// weight until such a clearing.
TTF_Font* TextCache::Font(int pixels, bool bold) {
  auto key = std::make_pair(pixels, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // Resizing the window walks through many sizes; the ones in use come back at once.
  if (fonts_.size() >= kKeptFonts) fonts_.clear();
  std::string path = fontDirectory_ + "/" + (bold ? kBoldFont : kRegularFont);
  FontPtr font(TTF_OpenFont(path.c_str(), pixels));
  if (!font && !fontMissingSaid_) {
    std::cerr << "morris: no font at " << path << " (" << TTF_GetError()
              << "); texts are left out\n";
    fontMissingSaid_ = true;
  }
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

int TextCache::Measure(const std::string& text, int pixels, bool bold) {
  TTF_Font* font = Font(pixels, bold);
  if (!font) return 0;
  int widest = 0;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further line break find() gives npos, which min() cuts to the text's end; start
    // then passes the size and the loop stops.
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    int width = 0, height = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0) {
      widest = std::max(widest, width);
    }
    start = end + 1;
  }
  return widest;
}

const RenderedText* TextCache::Get(const std::string& text, int pixels, bool bold, Color color) {
  if (text.empty() || pixels <= 0) return nullptr;
  Key key{text, pixels, bold, PackRgb(color)};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* font = Font(pixels, bold);
    if (!font) return nullptr;
    SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    // Wrapping at width 0 breaks lines only where the text has line breaks.
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, 0));
    if (!surface) return nullptr;
    Entry entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    // A plain pointer to the texture that the entry owns; it stays valid when the entry moves into
    // the map, and dies with it.
    entry.text = {entry.texture.get(), surface->w, surface->h};
    it = texts_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastFrame = frame_;
  return &it->second.text;
}

void TextCache::EndFrame() {
  if (texts_.size() > kKeptTexts) {
    // Compared before frame_ goes up, so the texts just drawn survive even when they alone exceed
    // the limit.
    std::erase_if(texts_, [this](const auto& item) { return item.second.lastFrame != frame_; });
  }
  ++frame_;
}

}  // namespace platform::sdl
