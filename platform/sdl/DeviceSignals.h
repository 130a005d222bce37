#pragma once
// What the device does for the player beside the window, done differently in a browser
// (platform/web): keeping the display awake and a short vibration.
namespace platform::sdl {

void KeepDisplayAwake(bool on);
void VibrateDevice(int milliseconds);

}  // namespace platform::sdl
