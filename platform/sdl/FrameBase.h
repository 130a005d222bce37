#pragma once
// The part of a frame that stays as it was, for a renderer that draws in software: the longest
// run of draw commands, from the frame's first, that the frame before drew too, painted once
// into a picture of the screen's size. A frame then copies that picture and draws only what
// follows it. The base grows when more commands stay as they were, and is painted anew from the
// first command that changed. A renderer that draws on the graphics card keeps no base.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class FrameBase {
 public:
  explicit FrameBase(SDL_Renderer* renderer);

  struct Painter {
    std::function<void(Color)> clear;
    std::function<void(const DrawCommand&)> draw;
    // Told of every command the base holds, each frame, so what it needs stays at hand.
    std::function<void(const DrawCommand&)> keep;
  };
  // Draws the base of `drawn` (the commands from the frame's first drawn one) and returns how
  // many commands it holds, which the caller does not draw again: 0 without a base.
  std::size_t Draw(std::span<const DrawCommand> drawn, bool cleared, Color background,
                   const Painter& painter);

 private:
  // Paints `commands` over the base, or over the background colour when it starts afresh.
  bool Paint(std::span<const DrawCommand> commands, bool afresh, bool cleared, Color background,
             const Painter& painter);

  SDL_Renderer* renderer_;
  bool enabled_ = false;
  int width_ = 0, height_ = 0;
  bool cleared_ = false;
  Color background_;
  TexturePtr texture_;
  std::vector<DrawCommand> base_;  // what the texture shows
  std::vector<DrawCommand> last_;  // what the frame before drew
};

}  // namespace platform::sdl
