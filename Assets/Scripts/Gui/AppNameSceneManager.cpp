/*
 * Runs the title screen's buttons, its back key and its quit confirmation. Start must find the
 * advertising and audio objects and the panel first, because the click handlers use those pointers
 * without checking them. The panel's own active flag is the only record of whether the
 * confirmation is open.
 */
#include "Gui/AppNameSceneManager.h"

#include "Gui/AdManager.h"
#include "Gui/AudioManager.h"
#include "Gui/ConfirmCard.h"
#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

namespace {
constexpr float kAppNameWidthShare = 0.9f;
constexpr float kAppNameHeight = 300;
constexpr float kQuitDelaySeconds = 1.0f;
}  // namespace

AppNameSceneManager::AppNameSceneManager() {
  using platform::CallArgs;
  Register("ToggleConfirmPanel", [this](const CallArgs&) { ToggleConfirmPanel(); });
  Register("ClickConfirmYesButton", [this](const CallArgs&) { ClickConfirmYesButton(); });
  Register("ClickConfirmNoButton", [this](const CallArgs&) { ClickConfirmNoButton(); });
  Register("ClickPlayButton", [this](const CallArgs&) { ClickPlayButton(); });
  Register("ClickRecordButton", [this](const CallArgs&) { ClickRecordButton(); });
}

void AppNameSceneManager::Configure(const platform::Settings& settings) {
  confirmPanelAudioClip = settings.String("confirmPanelAudioClip");
}

void AppNameSceneManager::Start() {
  adManager = &app().Require<AdManager>("AdManager");
  audioManager = &ClickSource(app());
  // Puts the banners back to their state without a panel, since the controller outlives the
  // screens and keeps what was last asked of it.
  adManager->ShowBannersFor(false);
  platform::Node& appName = app().Require("Canvas2/AppName");
  // On a canvas 1080 units wide the name becomes 972 by 300.
  appName.rect->sizeDelta = {kAppNameWidthShare * app().view().CanvasWidth(), kAppNameHeight};
  confirmPanel = &app().Require("ConfirmPanel");
  confirmPanel->activeSelf = false;
}

void AppNameSceneManager::Update(float) {
  if (app().BackKeyDown()) ToggleConfirmPanel();
}

void AppNameSceneManager::ToggleConfirmPanel() {
  // Tested before the toggle changes the flag, so the sound plays on opening and not on closing.
  if (!confirmPanel->activeSelf) app().audio().Play(confirmPanelAudioClip);
  ToggleConfirmCard(app(), *confirmPanel, *adManager);
}

void AppNameSceneManager::ClickConfirmYesButton() {
  if (app().room().IsConnected()) app().room().Disconnect();
  ProcessQuit(kQuitDelaySeconds);
}

void AppNameSceneManager::ClickPlayButton() {
  audioManager->PlayClick();
  app().LoadScreen("PlayScene");
}

void AppNameSceneManager::ClickRecordButton() {
  audioManager->PlayClick();
  app().LoadScreen("RecordScene");
}

void AppNameSceneManager::ProcessQuit(float waitTime) {
  // Pressing Yes again restarts the delay instead of leaving two timers running.
  app().scheduler().Stop(*this, "ProcessQuit");
  app().scheduler().Start(*this, "ProcessQuit", waitTime, [this] { app().system().Quit(); });
}

}  // namespace morris
