#pragma once
// The SDL libraries the window backend uses (video and events, PNG loading, TrueType text),
// started for the life of this object. Sound is started by the audio output, which can do
// without a device.
namespace platform::sdl {

class SdlRuntime {
 public:
  // Throws std::runtime_error when video or a library cannot start.
  SdlRuntime();
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
};

}  // namespace platform::sdl
