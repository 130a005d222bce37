#include "Gui/AppNameSceneManager.h"

#include "Gui/AdManager.h"
#include "Gui/AudioManager.h"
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
  if (platform::Node* ads = app().Find("AdManager")) adManager = ads->Get<AdManager>();
  if (adManager) adManager->ShowBannersFor(false);
  platform::Node* appName = app().Find("Canvas2/AppName");
  appName->rect->sizeDelta = {kAppNameWidthShare * app().view().CanvasWidth(), kAppNameHeight};
  confirmPanel = app().Find("ConfirmPanel");
  confirmPanel->activeSelf = false;
}

void AppNameSceneManager::Update(float) {
  if (app().BackKeyDown()) ToggleConfirmPanel();
}

void AppNameSceneManager::ToggleConfirmPanel() {
  bool opening = !confirmPanel->activeSelf;
  if (opening) app().audio().Play(confirmPanelAudioClip);
  if (adManager) adManager->ShowBannersFor(opening);
  confirmPanel->activeSelf = opening;
}

void AppNameSceneManager::ClickConfirmYesButton() {
  if (app().room().IsConnected()) app().room().Disconnect();
  ProcessQuit(kQuitDelaySeconds);
}

void AppNameSceneManager::ClickPlayButton() {
  PlayClickSound(app());
  app().LoadScreen("PlayScene");
}

void AppNameSceneManager::ClickRecordButton() {
  PlayClickSound(app());
  app().LoadScreen("RecordScene");
}

void AppNameSceneManager::ProcessQuit(float waitTime) {
  app().scheduler().Stop(*this, "ProcessQuit");
  app().scheduler().Start(*this, "ProcessQuit", waitTime, [this] { app().system().Quit(); });
}

}  // namespace morris
