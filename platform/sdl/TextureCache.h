#pragma once
// The pictures of the game as renderer textures, loaded from "<name>.png" in the art folder
// the first time they are drawn and kept until the renderer goes; the decoded file is freed at
// once. A picture without a see-through pixel is kept without alpha and known as opaque, so it
// can be drawn without blending. "white" is built in: a plain picture that its tint colours. A
// missing or unreadable file is remembered as missing, so it is looked for once; the renderer
// then draws the placeholder, which no one can mistake for art.
#include <map>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

struct LoadedPicture {
  SDL_Texture* texture = nullptr;  // null when the picture has no file
  bool opaque = false;
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::string directory);

  LoadedPicture Get(const std::string& name);
  // A rounded frame drawn in place of a missing picture; nine-slice it with kPlaceholderBorder.
  SDL_Texture* Placeholder() const { return placeholder_.get(); }
  static constexpr int kPlaceholderBorder = 16;

 private:
  struct Entry {
    TexturePtr texture;
    bool opaque = false;
  };
  static Entry Load(SDL_Renderer* renderer, SDL_Surface* surface);

  SDL_Renderer* renderer_;
  std::string directory_;
  Entry white_;
  TexturePtr placeholder_;
  std::map<std::string, Entry> textures_;  // null texture for a missing file
};

}  // namespace platform::sdl
