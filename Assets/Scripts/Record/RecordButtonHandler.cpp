#include "Record/RecordButtonHandler.h"

#include <charconv>

#include "Gui/AudioManager.h"
#include "Play/GameRecord.h"
#include "Record/RecordSceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {

// A plain decimal number, or 0.
int ParseSlotNumber(const std::string& label) {
  int value = 0;
  auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
  return error == std::errc() && end == label.data() + label.size() ? value : 0;
}

}  // namespace

RecordButtonHandler::RecordButtonHandler() {
  Register("ClickRecordButton", [this](const platform::CallArgs&) { ClickRecordButton(); });
}

void RecordButtonHandler::Start() {
  sceneManager = &app().Require<RecordSceneManager>("SceneManager");
  audioManager = &ClickSource(app());
  platform::Node& label = app().RequireBelow(node(), "Text");
  rbn = label.text ? ParseSlotNumber(label.text->content) : 0;
  if (app().prefs().GetString(RecordSlotKey(rbn)).empty()) node().activeSelf = false;
}

void RecordButtonHandler::ClickRecordButton() {
  audioManager->PlayClick();
  sceneManager->ClickRecordButton(rbn);
}

}  // namespace morris
