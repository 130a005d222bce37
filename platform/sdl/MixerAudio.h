#pragma once
// Sound output through SDL_mixer: clips are "<name>.wav" in the sound folder, loaded the first
// time they play and kept. The global pause holds every playing channel and keeps new clips
// from starting. Without a sound device the game runs silently; a missing clip is skipped.
#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::string directory);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(const std::string& clip) override;
  void SetPaused(bool paused) override;
  bool Paused() const override { return paused_; }
  bool HasDevice() const { return open_; }

 private:
  Mix_Chunk* Clip(const std::string& name);

  std::string directory_;
  bool open_ = false;
  bool paused_ = false;
  std::map<std::string, ChunkPtr> clips_;  // null for a missing file
};

}  // namespace platform::sdl
