// A desktop window keeps the display awake by holding off the screen saver; it has nothing to
// vibrate.
#include "platform/sdl/DeviceSignals.h"

#include <SDL.h>

namespace platform::sdl {

void KeepDisplayAwake(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void VibrateDevice(int) {}

}  // namespace platform::sdl
