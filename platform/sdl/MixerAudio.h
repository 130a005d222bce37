#pragma once
// Sound output through SDL_mixer: clips are "<name>.wav" in the sound folder, loaded the first
// time they play and kept. The global pause holds every playing channel and keeps new clips
// from starting. Without a sound device the game runs silently; a missing clip is skipped.
//
// An open SDL sound device runs its mixing thread all the time, silence or not, so the device
// opens for the first clip, rests (is closed) once nothing has sounded for a second, and the
// next clip opens it again before it starts. Clips held by the pause are dropped when it rests. In
// the browser the device opens at start and stays open: closing it would close the page's audio
// context, which only a touch may start.
#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class MixerAudio : public Audio {
 public:
  // `clock` tells the seconds passed since some start; SDL's tick count unless a test gives one.
  explicit MixerAudio(std::string directory, std::function<double()> clock = {});
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(const std::string& clip) override;
  void SetPaused(bool paused) override;
  bool Paused() const override { return paused_; }
  // False once the device could not be opened: the game is silent from then on.
  bool HasDevice() const { return subsystem_ && !openFailed_; }
  bool DeviceOpen() const { return open_; }

  // Called once a frame: closes the device when it has been silent long enough.
  void Rest();
  // Seconds until Rest may close the device; none while it is closed.
  std::optional<double> NextDue() const;

 private:
  struct DeviceFormat {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    bool operator==(const DeviceFormat&) const = default;
  };
  bool Open();
  void Close();
  Mix_Chunk* Clip(const std::string& name);
  double ClipSeconds(const Mix_Chunk& chunk) const;

  std::string directory_;
  std::function<double()> now_;
  bool subsystem_ = false;
  bool openFailed_ = false;
  bool open_ = false;
  bool paused_ = false;
  DeviceFormat format_;    // of the open device, which the kept clips are converted to
  double silentFrom_ = 0;  // when the last clip started ends, by the clock
  std::map<std::string, ChunkPtr> clips_;  // null for a missing file
};

}  // namespace platform::sdl
