#pragma once
// What the game asks of the device itself.
#include <string>

namespace platform {

class System {
 public:
  virtual ~System() = default;
  virtual void KeepAwake(bool on) = 0;
  // A short vibration where the device has one; nothing elsewhere.
  virtual void Vibrate(int milliseconds) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual std::string PackageId() const = 0;
};

}  // namespace platform
