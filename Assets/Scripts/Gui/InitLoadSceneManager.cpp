#include "Gui/InitLoadSceneManager.h"

#include "Gui/AudioManager.h"
#include "Gui/InformationManager.h"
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
  app().scheduler().Start(*this, "LoadAppNameScene", kLoadingSeconds, [this] {
    if (!ResumeKeptGame()) app().LoadScreen("AppNameScene");
  });
}

// An online game the last run kept (the system ended it mid-game) is taken back on the play
// screen; anything else kept there is forgotten.
bool InitLoadSceneManager::ResumeKeptGame() {
  platform::Prefs& prefs = app().prefs();
  if (prefs.GetString(kKeptGameKey).empty()) return false;
  std::optional<KeptGame> kept = ReadKeptGame(prefs);
  if (!kept || (kept->mode != kOnlineAnyone && kept->mode != kOnlineFriend)) {
    prefs.SetString(kKeptGameKey, "");
    return false;
  }
  InformationManager& run = InformationManager::Of(app());
  run.clickedSection = kept->mode;
  run.resumed = kept;
  app().room().SetAutomaticScreenSync(true);
  app().room().ResumeSeat(kept->seat);
  app().LoadScreen("PlayScene");
  return true;
}

}  // namespace morris
