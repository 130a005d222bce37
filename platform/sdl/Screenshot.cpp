/*
 * Reads the renderer's output into a surface, makes the folder if it may, and writes the PNG. The
 * pixels are read before the folder is touched, so a failed read leaves no new folder behind.
 * Failures at each stage end in an exception that carries the library's or the system's message.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, not characters, so /work2 is not below /work. A path equal to
// the outer one counts as below it.
bool Below(const fs::path& inner, const fs::path& outer) {
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end();
}

// A relative folder that stays below the working directory once ".." and links are resolved.
bool MayMakeFolder(const fs::path& folder, const fs::path& workingDirectory) {
  if (!folder.is_relative()) return false;
  std::error_code error;
  fs::path base = fs::canonical(workingDirectory, error);
  if (error) return false;
  // The weak form accepts a path whose last parts do not exist yet, which is the usual case here,
  // and still resolves links in the part that does.
  fs::path resolved = fs::weakly_canonical(base / folder, error);
  return !error && Below(resolved, base);
}

}  // namespace

void MakeScreenshotFolder(const fs::path& path, const fs::path& workingDirectory) {
  fs::path folder = path.parent_path();
  fs::path placed = folder.is_absolute() ? folder : workingDirectory / folder;
  std::error_code error;
  // A bare file name has no folder to make, and an existing folder is accepted wherever it lies,
  // before the rule about the working directory applies.
  if (folder.empty() || fs::is_directory(placed, error)) return;
  if (!MayMakeFolder(folder, workingDirectory)) {
    throw std::runtime_error("screenshot " + path.string() + ": the folder " + folder.string() +
                             " does not exist (a script makes folders only inside the working"
                             " directory)");
  }
  // A false result alone can mean that the folder was already there, so only a set error counts as
  // failure.
  if (!fs::create_directories(placed, error) && error) {
    throw std::runtime_error("screenshot " + path.string() + ": cannot make the folder " +
                             folder.string() + ": " + error.message());
  }
}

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
  MakeScreenshotFolder(path, std::filesystem::current_path());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("screenshot " + path + ": " + IMG_GetError());
  }
}

}  // namespace platform::sdl
