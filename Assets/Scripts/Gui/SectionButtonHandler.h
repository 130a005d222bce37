#pragma once
// A mode button of the title screen: chooses its game mode (sectionNumber, 1 to 4, set in the
// layout) and opens the screen that mode starts on.
#include "platform/Behaviour.h"

namespace morris {

class AudioManager;

class SectionButtonHandler : public platform::Behaviour {
 public:
  SectionButtonHandler();
  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void ClickSectionButton();

  int sectionNumber = 0;
  AudioManager* audioManager = nullptr;
};

}  // namespace morris
