#include "platform/sdl/MixerAudio.h"

#include <algorithm>

namespace platform::sdl {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixingChannels = 16;
// Closing at once would close and reopen the device for every click of a busy game.
constexpr double kRestAfterSeconds = 1;
#ifdef __EMSCRIPTEN__
constexpr bool kDeviceRests = false;
// The page carries its sounds packed losslessly, for a smaller download.
constexpr const char* kClipExtension = ".flac";
#else
constexpr bool kDeviceRests = true;
constexpr const char* kClipExtension = ".wav";
#endif

double SdlSeconds() { return double(SDL_GetTicks64()) / 1000; }

}  // namespace

MixerAudio::MixerAudio(std::string directory, std::function<double()> clock)
    : directory_(std::move(directory)), now_(clock ? std::move(clock) : SdlSeconds) {
  // A device that rests opens for the first clip, so a game started and ended in silence never
  // waits for its thread. One that never rests (the browser's) opens at once, for the page's
  // first touch to start.
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (subsystem_ && !kDeviceRests) openFailed_ = !Open();
  silentFrom_ = now_();
}

MixerAudio::~MixerAudio() {
  // Left to the member destructors, the chunks would be freed only after the device and the audio
  // subsystem are gone.
  clips_.clear();
  Close();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) return false;
  Mix_AllocateChannels(kMixingChannels);
  DeviceFormat opened;
  Mix_QuerySpec(&opened.frequency, &opened.format, &opened.channels);
  // A device that came back in another format (another sound card) needs the clips again.
  if (!(opened == format_)) clips_.clear();
  format_ = opened;
  open_ = true;
  return true;
}

void MixerAudio::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  open_ = false;
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    ChunkPtr chunk(Mix_LoadWAV((directory_ + "/" + name + kClipExtension).c_str()));
    it = clips_.emplace(name, std::move(chunk)).first;
  }
  return it->second.get();
}

double MixerAudio::ClipSeconds(const Mix_Chunk& chunk) const {
  // At 44100 Hz, 2 channels and 16 bits this is 176400 bytes a second, so a chunk of 88200 bytes
  // lasts 0.5 s.
  int bytesPerSecond =
      format_.frequency * format_.channels * int(SDL_AUDIO_BITSIZE(format_.format)) / 8;
  return bytesPerSecond > 0 ? double(chunk.alen) / bytesPerSecond : 0;
}

void MixerAudio::Play(const std::string& clip) {
  if (!HasDevice() || paused_ || clip.empty()) return;
  if (!open_ && !Open()) {
    openFailed_ = true;
    return;
  }
  // Channel -1 takes any free one; when all are busy the clip is skipped and silentFrom_ stays.
  if (Mix_Chunk* chunk = Clip(clip); chunk && Mix_PlayChannel(-1, chunk, 0) >= 0) {
    // The maximum keeps a short clip from cutting the time of a longer one still sounding.
    silentFrom_ = std::max(silentFrom_, now_() + ClipSeconds(*chunk));
  }
}

void MixerAudio::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    // Held clips make no sound, so the countdown to resting starts now. After an early resume this
    // time is too soon, which Rest corrects by asking Mix_Playing.
    silentFrom_ = now_();
  } else {
    Mix_Resume(-1);
  }
}

void MixerAudio::Rest() {
  if (!kDeviceRests || !open_ || now_() < silentFrom_ + kRestAfterSeconds) return;
  // A clip still sounding (the length is only an estimate) gets another look later.
  if (!paused_ && Mix_Playing(-1) > 0) {
    silentFrom_ = now_();
    return;
  }
  // Also reached while paused, although Mix_Playing counts held channels as playing.
  Close();
}

std::optional<double> MixerAudio::NextDue() const {
  if (!kDeviceRests || !open_) return std::nullopt;
  return std::max(0.0, silentFrom_ + kRestAfterSeconds - now_());
}

}  // namespace platform::sdl
