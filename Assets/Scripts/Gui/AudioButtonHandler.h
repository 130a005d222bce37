#pragma once
// The sound button: shows whether sound is on and switches it, storing the switch and pausing
// or resuming all sound output. Its two pictures and the image that shows them (a path below
// the button, the button itself when empty) are set in the layout.
#include <string>

#include "platform/Behaviour.h"

namespace morris {

class AudioButtonHandler : public platform::Behaviour {
 public:
  AudioButtonHandler();
  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void TurnAudio();

  std::string soundOnSprite;
  std::string soundOffSprite;
  platform::Node* buttonImage = nullptr;

 private:
  std::string buttonImagePath_;
};

}  // namespace morris
