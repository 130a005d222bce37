#include "Gui/AudioButtonHandler.h"

#include "Gui/AudioManager.h"
#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

AudioButtonHandler::AudioButtonHandler() {
  Register("TurnAudio", [this](const platform::CallArgs&) { TurnAudio(); });
}

void AudioButtonHandler::Configure(const platform::Settings& settings) {
  soundOnSprite = settings.String("soundOnSprite");
  soundOffSprite = settings.String("soundOffSprite");
  buttonImagePath_ = settings.String("buttonImage");
}

void AudioButtonHandler::Start() {
  buttonImage = buttonImagePath_.empty() ? &node() : &app().RequireBelow(node(), buttonImagePath_);
  bool on = app().prefs().GetInt(kAudioOnOffKey) == 1;
  buttonImage->picture->name = on ? soundOnSprite : soundOffSprite;
}

void AudioButtonHandler::TurnAudio() {
  bool wasOn = app().prefs().GetInt(kAudioOnOffKey) == 1;
  app().prefs().SetInt(kAudioOnOffKey, wasOn ? 0 : 1);
  buttonImage->picture->name = wasOn ? soundOffSprite : soundOnSprite;
  app().audio().SetPaused(wasOn);
}

}  // namespace morris
