#pragma once
// Turns its image counter-clockwise at 30 degrees a second, every frame (the loading spinner).
// It asks for the next frame when the image will have turned a degree, not at every paint, so
// a screen that only waits wakes the device 30 times a second instead of at the display's rate.
#include "platform/Behaviour.h"

namespace morris {

class LoadingImageAnimator : public platform::Behaviour {
 public:
  void Update(float deltaSeconds) override;

 private:
  void AskForNextStep();
};

}  // namespace morris
