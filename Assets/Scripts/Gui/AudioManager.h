#pragma once
// Carries the button-click sound source; its object lives across screens.
#include "platform/Behaviour.h"

namespace morris {

class AudioManager : public platform::Behaviour {
 public:
  void Start() override;
};

// Plays the click of the surviving "AudioManager" source, if there is one.
void PlayClickSound(platform::App& app);

}  // namespace morris
