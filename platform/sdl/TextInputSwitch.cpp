/*
 * Passes a change of the wanted state on to SDL; repeating the same state does nothing.
 */
#include "platform/sdl/TextInputSwitch.h"

#include <SDL.h>

namespace platform::sdl {

TextInputSwitch::TextInputSwitch() { SDL_StopTextInput(); }

void TextInputSwitch::Follow(bool wanted) {
  if (wanted == on_) return;
  on_ = wanted;
  if (on_) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace platform::sdl
