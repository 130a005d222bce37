#pragma once
// One of the 24 board points: it knows its index and the stone on it, and turns a tap on the
// point into a placement when the side to act may place there, or into the move of a stone that
// a tap has picked up.
#include "Computer/BoardQuestions.h"
#include "platform/Behaviour.h"

namespace morris {

class BlockHandler;
class PlaySceneManager;

class BoardHandler : public platform::Behaviour {
 public:
  void Start() override;
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent&) override;

  byte blockIndex = 0;
  PlaySceneManager* sceneManager = nullptr;
  BlockHandler* bh = nullptr;
};

}  // namespace morris
