#pragma once
// How long each drawn frame of a scripted run took on the main thread: stepping the app,
// building the draw list and drawing it, presenting left out. The window benchmark reads its
// percentiles from the file.
#include <chrono>
#include <string>
#include <vector>

namespace game {

class FrameTimes {
 public:
  void FrameStarts() { start_ = Clock::now(); }
  void FrameDrawn() {
    milliseconds_.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start_).count());
  }
  // One figure a line, in the order drawn; throws std::runtime_error when it cannot be written.
  void Write(const std::string& path) const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  std::vector<double> milliseconds_;
};

}  // namespace game
