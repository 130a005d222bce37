#pragma once
// One entry of the record list. Its label (the child "Text") holds the number of the slot it
// stands for; the entry shows itself only while that slot holds a game, with what can be read
// from it (the children "Miniature", "Caption", "Detail" and "Played": its final position, who
// won, the mode and when it was played; for a game stored before that was kept, its number of
// moves and who began), and a press opens the replay of that game. A game whose stored check
// fails is shown as damaged and cannot be chosen.
#include <optional>
#include <string>

#include "Play/RecordInfo.h"
#include "platform/Behaviour.h"

namespace platform {
class Node;
}

namespace morris {

class AudioManager;
class RecordSceneManager;

class RecordButtonHandler : public platform::Behaviour {
 public:
  RecordButtonHandler();
  void Start() override;
  void ClickRecordButton();

  RecordSceneManager* sceneManager = nullptr;
  AudioManager* audioManager = nullptr;
  int rbn = 0;  // the slot number; 0 when the label holds none

 private:
  void ShowSummary(const std::string& record, const std::optional<RecordInfo>& info);
  void ShowDamaged();

  platform::Node* caption_ = nullptr;
  platform::Node* detail_ = nullptr;
  platform::Node* played_ = nullptr;
  platform::Node* miniature_ = nullptr;
};

}  // namespace morris
