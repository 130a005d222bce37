/*
 * Creates the SDL window and its renderer as a pair and reports how output pixels relate to window
 * units. The constructor either finishes with both or throws with neither left behind.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace platform::sdl {

Window::Window(const std::string& title, int width, int height) {
  // SDL reads this hint when a texture is created, so it is set before there is a renderer to make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without a graphics driver the software renderer still draws the same picture.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // The text is copied first, since destroying the window may change SDL's error. The window is
    // destroyed here because the destructor does not run when a constructor throws.
    std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("renderer: " + error);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void Window::SetMinimumSize(int width, int height) {
  SDL_SetWindowMinimumSize(window_, width, height);
}

void Window::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    SDL_GetWindowSize(window_, &width, &height);
  }
}

Vec2 Window::PixelScale() const {
  int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  OutputSize(outputW, outputH);
  // Avoids dividing by zero. Otherwise a 400 x 800 window with an 800 x 1600 output gives {2, 2}.
  if (windowW <= 0 || windowH <= 0) return {1, 1};
  return {float(outputW) / float(windowW), float(outputH) / float(windowH)};
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace platform::sdl
