#pragma once
// The pictures of the game as renderer textures, loaded from "<name>.png" in the art folder
// when they are drawn and kept while frames draw them: a picture that a drawn frame did not
// show is freed, and loaded again when it shows again. The decoded file is freed at once. A picture
// without a see-through pixel is kept without alpha and known as opaque, so it can be drawn without
// blending. "white" is built in: a plain picture that its tint colours. A missing or unreadable
// file is remembered as missing, so it is looked for once; the renderer then draws the placeholder,
// which no one can mistake for art.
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

  // The picture, which counts as shown in this frame.
  LoadedPicture Get(const std::string& name);
  // Frees the pictures this frame did not show.
  void EndFrame();
  // A rounded frame drawn in place of a missing picture; nine-slice it with kPlaceholderBorder.
  SDL_Texture* Placeholder() const { return placeholder_.get(); }
  static constexpr int kPlaceholderBorder = 16;

 private:
  struct Entry {
    TexturePtr texture;
    bool opaque = false;
    bool missing = false;
    unsigned lastFrame = 0;
  };
  static Entry Load(SDL_Renderer* renderer, SDL_Surface* surface);
  Entry LoadFile(const std::string& name) const;

  SDL_Renderer* renderer_;
  std::string directory_;
  Entry white_;
  TexturePtr placeholder_;
  std::map<std::string, Entry> textures_;  // null texture for a missing or freed file
  unsigned frame_ = 1;
};

}  // namespace platform::sdl
