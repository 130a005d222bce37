#pragma once
// The loading screen: keeps the display awake for the run, creates the sound switch on the
// first launch and applies it, then opens the title screen after a second, or the play screen
// when the last run was ended in the middle of an online game it kept.
#include "platform/Behaviour.h"

namespace morris {

class InitLoadSceneManager : public platform::Behaviour {
 public:
  void Start() override;
  // The timed procedure: waits one second, then loads "AppNameScene".
  void LoadAppNameScene();

 private:
  bool ResumeKeptGame();
};

}  // namespace morris
