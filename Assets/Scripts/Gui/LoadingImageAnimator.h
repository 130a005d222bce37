#pragma once
// Turns its image counter-clockwise at 30 degrees a second, every frame (the loading spinner).
#include "platform/Behaviour.h"

namespace morris {

class LoadingImageAnimator : public platform::Behaviour {
 public:
  void Update(float deltaSeconds) override;
  bool Animates() const override { return true; }
};

}  // namespace morris
