#include "platform/sdl/MixerAudio.h"

namespace platform::sdl {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixingChannels = 16;
}  // namespace

MixerAudio::MixerAudio(std::string directory) : directory_(std::move(directory)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kMixingChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    ChunkPtr chunk(Mix_LoadWAV((directory_ + "/" + name + ".wav").c_str()));
    it = clips_.emplace(name, std::move(chunk)).first;
  }
  return it->second.get();
}

void MixerAudio::Play(const std::string& clip) {
  if (!open_ || paused_ || clip.empty()) return;
  if (Mix_Chunk* chunk = Clip(clip)) Mix_PlayChannel(-1, chunk, 0);
}

void MixerAudio::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace platform::sdl
