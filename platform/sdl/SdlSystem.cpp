#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include "platform/sdl/AppIdentity.h"

namespace platform::sdl {

void SdlSystem::KeepAwake(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// A link nothing on the system handles (a store link on a desktop) just does nothing.
void SdlSystem::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::string SdlSystem::PackageId() const { return kPackageId; }

}  // namespace platform::sdl
