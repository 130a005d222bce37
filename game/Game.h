#pragma once
// One run of the game with everything it is made of: the SDL libraries, the device services,
// the layouts with every behaviour type, the app, the window, the renderer and the frame loop.
// It opens on the loading screen. There is no ad network: advertising and consent are simulated
// and drawn over the game.
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameOptions.h"
#include "automation/Script.h"
#include "platform/App.h"
#include "platform/SeededRandom.h"
#include "platform/net/ColyseusRoom.h"
#include "platform/net/OnlineSettings.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SimulatedAds.h"
#include "platform/sdl/SimulatedConsent.h"
#include "platform/sdl/SqlitePrefs.h"
#include "platform/sdl/Window.h"

namespace game {

class Game {
 public:
  explicit Game(const GameOptions& options);

  // Played by hand until the window closes or the game quits.
  void Play();
  // Played by a script; a fault a finger could not produce throws automation::ScriptError.
  void PlayScript(std::vector<automation::Command> commands);

 private:
  // A script's `ad` or `consent` line; false while there is nothing to close or answer. An
  // arrow or Enter of a `key` line, for a service's covering view; false while none covers.
  bool ActOnService(const automation::Command& command);
  // A script's `screenshot PATH` line, after its frame has been drawn.
  void SaveScreenshot(const automation::Command& command);

  platform::sdl::SdlRuntime runtime_;
  platform::sdl::SqlitePrefs prefs_;
  platform::sdl::MixerAudio audio_;
  platform::SeededRandom random_;
  platform::sdl::SdlSystem system_;
  platform::net::OnlineSettings online_;
  platform::net::ColyseusRoom room_;
  platform::RemoteCallTable remoteCalls_;
  platform::sdl::SimulatedAds ads_;
  platform::sdl::SimulatedConsent consent_;
  platform::BehaviourRegistry registry_;
  platform::Layouts layouts_;
  platform::App app_;
  platform::sdl::Window window_;
  platform::sdl::Renderer renderer_;
  platform::sdl::MainLoop loop_;
  std::string frameTimesFile_;
  FrameTimes frameTimes_;
};

}  // namespace game
