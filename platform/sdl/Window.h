#pragma once
// The game's window and its renderer: portrait and resizable, drawn in the display's real
// pixels on high-DPI screens, presented in step with the display.
#include <string>

#include "platform/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

class Window {
 public:
  // Size in window units (points); throws std::runtime_error when no window can be made.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The drawable size in pixels: what the view works in.
  void OutputSize(int& width, int& height) const;
  // Output pixels per window unit on each axis (2 on a typical high-DPI display).
  Vec2 PixelScale() const;
  // The player cannot make the window smaller than this.
  void SetMinimumSize(int width, int height);
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::sdl
