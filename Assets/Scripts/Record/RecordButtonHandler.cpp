/*
 * Fills one entry of the record list and opens its replay. Start reads the slot number from the
 * label, loads that slot and then hides the entry, marks it as damaged or shows its summary; a
 * click hands the same slot number to the scene manager.
 */
#include "Record/RecordButtonHandler.h"

#include <charconv>

#include "Gui/AudioManager.h"
#include "Play/GameRecord.h"
#include "Record/RecordMiniature.h"
#include "Record/RecordSceneManager.h"
#include "Record/RecordSummary.h"
#include "platform/App.h"

namespace morris {

namespace {

// A plain decimal number, or 0.
int ParseSlotNumber(const std::string& label) {
  int value = 0;
  auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
  // Parsing stops at the first character that is not part of the number, so the end is checked
  // too: "12" gives 12, while "12a" and an empty label give 0.
  return error == std::errc() && end == label.data() + label.size() ? value : 0;
}

void SetText(platform::Node& node, const std::string& text) {
  if (node.text) node.text->content = text;
}

}  // namespace

RecordButtonHandler::RecordButtonHandler() {
  // Makes the click method callable by its name.
  Register("ClickRecordButton", [this](const platform::CallArgs&) { ClickRecordButton(); });
}

void RecordButtonHandler::Start() {
  // Needed before ShowSummary, which takes the stone pictures from the scene manager.
  sceneManager = &app().Require<RecordSceneManager>("SceneManager");
  audioManager = &ClickSource(app());
  platform::Node& label = app().RequireBelow(node(), "Text");
  caption_ = &app().RequireBelow(node(), "Caption");
  detail_ = &app().RequireBelow(node(), "Detail");
  miniature_ = &app().RequireBelow(node(), "Miniature");
  rbn = label.text ? ParseSlotNumber(label.text->content) : 0;
  played_ = &app().RequireBelow(node(), "Played");
  StoredRecord stored = ReadRecordSlot(app().prefs(), rbn);
  // Tested before the damage check, so a slot without a game disappears instead of being reported
  // as damaged.
  if (stored.text.empty()) {
    node().activeSelf = false;
    return;
  }
  if (stored.damaged) {
    ShowDamaged();
    return;
  }
  // The entry text is read apart from the record. If it cannot be read, info is empty and the
  // summary relies on the record alone.
  ShowSummary(stored.text, ReadRecordInfo(app().prefs().GetString(RecordInfoKey(rbn))));
}

void RecordButtonHandler::ShowDamaged() {
  SetText(*caption_, "Damaged record");
  SetText(*detail_, "It cannot be replayed");
  miniature_->activeSelf = false;
  // The entry stays visible, but its button no longer takes a press.
  if (node().button) node().button->interactable = false;
}

void RecordButtonHandler::ShowSummary(const std::string& record,
                                      const std::optional<RecordInfo>& info) {
  RecordSummary summary = SummarizeRecord(record);
  // A game stored before entries said more tells its moves and who began.
  SetText(*caption_, info ? summary.ResultText(*info) : summary.MovesText());
  SetText(*detail_, info ? ModeText(info->mode) : summary.BeganText());
  // Without info there is no date to tell, so the node is hidden and its text is not set.
  played_->activeSelf = info.has_value();
  if (info) SetText(*played_, PlayedText(info->played));
  ShowMiniature(*miniature_, summary.finalBoard, sceneManager->blockSprites);
}

void RecordButtonHandler::ClickRecordButton() {
  audioManager->PlayClick();
  sceneManager->ClickRecordButton(rbn);
}

}  // namespace morris
