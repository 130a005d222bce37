#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include "platform/sdl/AppIdentity.h"
#include "platform/sdl/DeviceSignals.h"

namespace platform::sdl {

void SdlSystem::KeepAwake(bool on) { KeepDisplayAwake(on); }

void SdlSystem::Vibrate(int milliseconds) { VibrateDevice(milliseconds); }

// A link nothing on the system handles (a store link on a desktop) just does nothing.
void SdlSystem::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::string SdlSystem::PackageId() const { return kPackageId; }

}  // namespace platform::sdl
