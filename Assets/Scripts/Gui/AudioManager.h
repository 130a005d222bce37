#pragma once
// Carries the button-click sound source; its object lives across screens.
#include "platform/Behaviour.h"

namespace morris {

// The sound switch in the preference store: 1 sound on, 0 off.
inline constexpr const char* kAudioOnOffKey = "AudioOnOff";

class AudioManager : public platform::Behaviour {
 public:
  void Start() override;
};

// Plays the click of the surviving "AudioManager" source, if there is one.
void PlayClickSound(platform::App& app);

}  // namespace morris
