#pragma once
// The play screen's background: a tap that reaches no point, stone or button puts down a stone
// that a tap had picked up.
#include "platform/Behaviour.h"

namespace morris {

class PutDownHandler : public platform::Behaviour {
 public:
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent&) override;
};

}  // namespace morris
