// The screen's calls by name, its settings, and the way back one level.
#include "Record/RecordSceneManager.h"

#include "Gui/AudioManager.h"
#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

RecordSceneManager::RecordSceneManager() { RegisterCalls(); }

void RecordSceneManager::RegisterCalls() {
  Register("ClickNextProcessButton",
           [this](const platform::CallArgs&) { ClickNextProcessButton(); });
  Register("ClickBeforeProcessButton",
           [this](const platform::CallArgs&) { ClickBeforeProcessButton(); });
  Register("ClickBackButton", [this](const platform::CallArgs&) { ClickBackButton(); });
}

void RecordSceneManager::Configure(const platform::Settings& settings) {
  blockSprites = settings.Strings("blockSprites");
  blockTemplate = settings.String("blockTemplate");
  boardTemplate = settings.String("boardTemplate");
  removeEffect = settings.String("removeEffect");
  clickBoardAc = settings.String("clickBoardAc");
  removeBlockAc = settings.String("removeBlockAc");
}

void RecordSceneManager::Update(float) {
  if (app().BackKeyDown()) GoBackScene();
}

void RecordSceneManager::ClickBackButton() {
  audioManager->PlayClick();
  GoBackScene();
}

void RecordSceneManager::GoBackScene() {
  // Reloading the screen discards the replay and opens on the list.
  app().LoadScreen(recordPanel->activeSelf ? "AppNameScene" : "RecordScene");
}

}  // namespace morris
