// In the browser the page keeps the screen on with the Wake Lock API and vibrates where the
// browser can (page/page.js).
#include <emscripten.h>

#include "platform/sdl/DeviceSignals.h"

namespace platform::sdl {

namespace {

EM_JS(void, TellPageKeepAwake, (int on), { Module.keepScreenAwake(on); });
EM_JS(void, TellPageVibrate, (int milliseconds), { Module.vibrate(milliseconds); });

}  // namespace

void KeepDisplayAwake(bool on) { TellPageKeepAwake(on ? 1 : 0); }

void VibrateDevice(int milliseconds) { TellPageVibrate(milliseconds); }

}  // namespace platform::sdl
