#pragma once
// Saving what the renderer has drawn this frame as a PNG file.
#include <string>

struct SDL_Renderer;

namespace platform::sdl {

// Call after drawing and before presenting. Makes missing folders; throws std::runtime_error
// when the picture cannot be read back or written.
void SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace platform::sdl
