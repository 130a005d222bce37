#pragma once
// The sound button: shows whether sound is on and switches it, storing the switch and pausing
// or resuming all sound output. Its two pictures and the image that shows them (a path below
// the button, the button itself when empty), and the caption that says the state with its two
// texts, are set in the layout.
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
  std::string soundOnText;
  std::string soundOffText;
  platform::Node* buttonImage = nullptr;
  platform::Node* stateLabel = nullptr;

 private:
  void Show(bool on);

  std::string buttonImagePath_;
  std::string stateLabelPath_;
};

}  // namespace morris
