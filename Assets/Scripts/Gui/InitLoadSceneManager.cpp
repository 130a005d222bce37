/*
 * Prepares the settings that last for the run, then leaves for the title screen on a timer.
 */
#include "Gui/InitLoadSceneManager.h"

#include "Gui/AudioManager.h"
#include "platform/App.h"

namespace morris {

namespace {
constexpr double kLoadingSeconds = 1.0;
}  // namespace

void InitLoadSceneManager::Start() {
  app().system().KeepAwake(true);
  platform::Prefs& prefs = app().prefs();
  // Written before the first read, because AudioButtonHandler counts only 1 as on and a stored
  // choice must not be overwritten.
  if (!prefs.HasKey(kAudioOnOffKey)) prefs.SetInt(kAudioOnOffKey, 1);
  if (prefs.GetInt(kAudioOnOffKey) == 0) app().audio().SetPaused(true);
  LoadAppNameScene();
}

void InitLoadSceneManager::LoadAppNameScene() {
  app().scheduler().Start(*this, "LoadAppNameScene", kLoadingSeconds,
                          [this] { app().LoadScreen("AppNameScene"); });
}

}  // namespace morris
