#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <ctime>

#include "platform/sdl/AppIdentity.h"
#include "platform/sdl/DeviceSignals.h"

namespace platform::sdl {

LocalTime SdlSystem::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

void SdlSystem::KeepAwake(bool on) { KeepDisplayAwake(on); }

void SdlSystem::Vibrate(int milliseconds) { VibrateDevice(milliseconds); }

// A link nothing on the system handles (a store link on a desktop) just does nothing.
void SdlSystem::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::string SdlSystem::PackageId() const { return kPackageId; }

}  // namespace platform::sdl
