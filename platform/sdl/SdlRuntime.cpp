#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

SdlRuntime::SdlRuntime() {
  // The phone's back button arrives as a key instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // In the browser the game takes keys only while its canvas has the focus, so the page's own
  // elements over it (the screen reader's board and buttons) keep theirs.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
    std::string error = SDL_GetError();
    IMG_Quit();
    SDL_Quit();
    throw std::runtime_error("SDL_image or SDL_ttf: " + error);
  }
}

SdlRuntime::~SdlRuntime() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace platform::sdl
