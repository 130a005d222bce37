#pragma once
// The pictures of the game as renderer textures, loaded from "<name>.png" in the art folder
// the first time they are drawn and kept until the renderer goes. "white" is built in: a plain
// picture that its tint colours. A missing or unreadable file is remembered as missing, so it
// is looked for once; the renderer then draws the placeholder, which no one can mistake for art.
#include <map>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::string directory);

  // The texture of a picture, or null when it has no file.
  SDL_Texture* Get(const std::string& name);
  // A rounded frame drawn in place of a missing picture; nine-slice it with kPlaceholderBorder.
  SDL_Texture* Placeholder() const { return placeholder_.get(); }
  static constexpr int kPlaceholderBorder = 16;

 private:
  SDL_Renderer* renderer_;
  std::string directory_;
  TexturePtr white_;
  TexturePtr placeholder_;
  std::map<std::string, TexturePtr> textures_;  // null for a missing file
};

}  // namespace platform::sdl
