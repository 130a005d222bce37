/*
 * Reads the drawn frame back into a surface, encodes it as PNG in memory, and only then makes the
 * folder and writes the file, so a failed read or encoding leaves nothing on disk. Relative paths
 * are taken from the process's current directory.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/sdl/FileWrite.h"

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so /work/shots is below /work but /workshop is not. A path also
// counts as below itself.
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
  // The folder need not exist yet: weakly_canonical resolves the part that does and normalises the
  // rest. From /work, "a/../../x" becomes /x and is refused.
  fs::path resolved = fs::weakly_canonical(base / folder, error);
  return !error && Below(resolved, base);
}

// The PNG is made in memory, so that writing it to the file is one step that can be checked.
std::string EncodePng(SDL_Surface* surface) {
  std::string bytes;
  std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> out(SDL_AllocRW(), SDL_FreeRW);
  if (!out) throw std::runtime_error(std::string("screenshot: ") + SDL_GetError());
  out->hidden.unknown.data1 = &bytes;
  out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Answers position queries only. SDL_RWtell seeks by 0 from the current place, and as writes
  // only append, that place is the size. A request to move gives -1, since bytes already written
  // cannot be revisited.
  out->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
    auto size = Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? size : -1;
  };
  // The 0 tells SDL_image not to free the stream, which `out` owns and frees itself.
  if (IMG_SavePNG_RW(surface, out.get(), 0) != 0) {
    throw std::runtime_error(std::string("screenshot: ") + IMG_GetError());
  }
  return bytes;
}

}  // namespace

void MakeScreenshotFolder(const fs::path& path, const fs::path& workingDirectory) {
  fs::path folder = path.parent_path();
  fs::path placed = folder.is_absolute() ? folder : workingDirectory / folder;
  std::error_code error;
  // A bare file name needs no folder, and an existing folder is accepted wherever it lies; the
  // rule about staying inside the working directory applies to folders that would have to be made.
  if (folder.empty() || fs::is_directory(placed, error)) return;
  if (!MayMakeFolder(folder, workingDirectory)) {
    throw std::runtime_error("screenshot " + path.string() + ": the folder " + folder.string() +
                             " does not exist (a script makes folders only inside the working"
                             " directory)");
  }
  // False without an error means the folder was already there, so only an error counts as failure.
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
  std::string png = EncodePng(surface.get());
  MakeScreenshotFolder(path, std::filesystem::current_path());
  if (std::string failure = WriteWholeFile(path, png); !failure.empty()) {
    throw std::runtime_error("screenshot " + path + ": " + failure);
  }
}

}  // namespace platform::sdl
