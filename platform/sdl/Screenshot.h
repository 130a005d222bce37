#pragma once
// Saving what the renderer has drawn this frame as a PNG file.
#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace platform::sdl {

// Call after drawing and before presenting. Makes missing folders as MakeScreenshotFolder
// allows; throws std::runtime_error when the picture cannot be read back or written.
void SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

// Makes the missing folder of a screenshot file `path`, which is relative to `workingDirectory`,
// only where a script may make folders: for a relative path that stays below the working
// directory once ".." and links are resolved. An absolute path, or one leading out, needs its
// folder to exist already; otherwise, or when it cannot be made, throws std::runtime_error.
void MakeScreenshotFolder(const std::filesystem::path& path,
                          const std::filesystem::path& workingDirectory);

}  // namespace platform::sdl
