#pragma once
// Carries the button-click sound source; its object lives across screens. Whatever plays the
// click finds it on the object "AudioManager" when it starts.
#include "platform/Behaviour.h"

namespace morris {

// The sound switch in the preference store: 1 sound on, 0 off.
inline constexpr const char* kAudioOnOffKey = "AudioOnOff";

class AudioManager : public platform::Behaviour {
 public:
  void Start() override;
  void PlayClick();
};

// The surviving click source.
AudioManager& ClickSource(platform::App& app);

}  // namespace morris
