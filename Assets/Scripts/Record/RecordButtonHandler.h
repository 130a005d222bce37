#pragma once
// One entry of the record list. Its label (the child "Text") holds the number of the slot it
// stands for; the entry shows itself only while that slot holds a game, and a press opens the
// replay of that game.
#include "platform/Behaviour.h"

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
};

}  // namespace morris
