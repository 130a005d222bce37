// The browser's back gesture or button, which the page turns into this call (exported by the
// link): the game takes it as the phone's back key.
#include <SDL.h>

extern "C" void morris_back_gesture() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLK_AC_BACK;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}
