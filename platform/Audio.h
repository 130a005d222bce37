#pragma once
// Sound output: one-shot clips by name and one global pause of everything.
#include <string>

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void Play(const std::string& clip) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool Paused() const = 0;
};

}  // namespace platform
