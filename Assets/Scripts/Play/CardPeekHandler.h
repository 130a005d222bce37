#pragma once
// The result card: held down anywhere but on its buttons, it fades to let the player see the
// final position and what ended the game behind it; let go, it comes back.
#include "platform/Behaviour.h"

namespace morris {

class CardPeekHandler : public platform::Behaviour {
 public:
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const platform::PointerEvent&) override;
  void OnPointerUp(const platform::PointerEvent&) override;
};

}  // namespace morris
