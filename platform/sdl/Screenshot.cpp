#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace platform::sdl {

void SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    throw std::runtime_error(std::string("screenshot: ") + SDL_GetError());
  }
  // No alpha: the window is opaque, whatever its back buffer keeps there.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, surface->pixels,
                                       surface->pitch) != 0) {
    throw std::runtime_error(std::string("screenshot: ") + SDL_GetError());
  }
  std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("screenshot " + path + ": " + IMG_GetError());
  }
}

}  // namespace platform::sdl
