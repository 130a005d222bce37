// A touch the browser cancels (a system gesture, an alert) arrives from the page as this call,
// made before SDL reports the same touch's end as an ordinary lift.
#include <SDL.h>

#include "platform/sdl/InputTranslator.h"

extern "C" void morris_touch_cancelled(int identifier) {
  SDL_Event event{};
  event.type = platform::sdl::TouchCancelledEvent();
  event.user.code = identifier;
  SDL_PushEvent(&event);
}
