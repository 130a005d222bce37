#pragma once
// The device's own services through SDL: its local time, keeping the display awake, a
// vibration, opening links with the system's handler, and the request to end the game, which the
// frame loop reads.
#include "platform/System.h"

namespace platform::sdl {

class SdlSystem : public System {
 public:
  LocalTime Now() const override;
  void KeepAwake(bool on) override;
  void Vibrate(int milliseconds) override;
  void OpenUrl(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  std::string PackageId() const override;
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace platform::sdl
