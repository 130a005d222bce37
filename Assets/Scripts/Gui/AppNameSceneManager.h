#pragma once
// The title screen, the hub every other screen returns to. It shows the bottom banner, fits
// the game's name to the screen's width, and toggles the quit confirmation with the back key,
// swapping the bottom banner for the centre one while the confirmation is open. Yes quits a
// second later, after leaving the room service if connected.
#include <string>

#include "platform/Behaviour.h"

namespace platform {
class Node;
}

namespace morris {

class AdManager;
class AudioManager;

class AppNameSceneManager : public platform::Behaviour {
 public:
  AppNameSceneManager();
  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void Update(float deltaSeconds) override;

  void ToggleConfirmPanel();
  void ClickConfirmYesButton();
  void ClickConfirmNoButton() { ToggleConfirmPanel(); }
  // Starts a game in the mode chosen last.
  void ClickPlayButton();
  void ClickRecordButton();
  // The timed procedure: waits waitTime seconds, then quits the game.
  void ProcessQuit(float waitTime);

  std::string confirmPanelAudioClip;
  AdManager* adManager = nullptr;
  AudioManager* audioManager = nullptr;
  platform::Node* confirmPanel = nullptr;
};

}  // namespace morris
