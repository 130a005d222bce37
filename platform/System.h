#pragma once
// What the game asks of the device itself.
#include <string>

namespace platform {

// The device's calendar and clock as its owner reads them.
struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

class System {
 public:
  virtual ~System() = default;
  // For what a person reads (when a game was played); never for timing, which moves only with
  // the frame step.
  virtual LocalTime Now() const = 0;
  virtual void KeepAwake(bool on) = 0;
  // A short vibration where the device has one; nothing elsewhere.
  virtual void Vibrate(int milliseconds) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual std::string PackageId() const = 0;
};

}  // namespace platform
