/*
 * Keeps the stored sound switch, the button's look and the paused state of the audio output in
 * step. The preference is read afresh on each press, so the button holds no copy of the state.
 */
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
  soundOnText = settings.String("soundOnText");
  soundOffText = settings.String("soundOffText");
  buttonImagePath_ = settings.String("buttonImage");
  stateLabelPath_ = settings.String("stateLabel");
}

void AudioButtonHandler::Start() {
  buttonImage = buttonImagePath_.empty() ? &node() : &app().RequireBelow(node(), buttonImagePath_);
  stateLabel = stateLabelPath_.empty() ? nullptr : &app().Require(stateLabelPath_);
  // Draws the stored state without touching the output; the loading screen has already applied the
  // switch.
  Show(app().prefs().GetInt(kAudioOnOffKey) == 1);
}

void AudioButtonHandler::TurnAudio() {
  // Any value but 1 counts as off.
  bool wasOn = app().prefs().GetInt(kAudioOnOffKey) == 1;
  app().prefs().SetInt(kAudioOnOffKey, wasOn ? 0 : 1);
  Show(!wasOn);
  // The old state is the new pause value: going from 1 to 0 passes true and silences the output.
  app().audio().SetPaused(wasOn);
}

void AudioButtonHandler::Show(bool on) {
  buttonImage->picture->name = on ? soundOnSprite : soundOffSprite;
  node().label = on ? soundOnText : soundOffText;
  // The caption is optional, and stateLabel is null when the layout names none.
  if (stateLabel && stateLabel->text) stateLabel->text->content = on ? soundOnText : soundOffText;
}

}  // namespace morris
