#include "Gui/LoadingImageAnimator.h"

#include <cmath>

#include "platform/App.h"
#include "platform/Node.h"

namespace morris {

namespace {
constexpr float kDegreesPerSecond = 30;
// A degree is 1.5 px at the rim of the 170-unit spinner on a 1080-pixel-wide screen: finer
// steps would not show.
constexpr double kSecondsPerStep = 1.0 / kDegreesPerSecond;
const char* const kNextStep = "NextStep";
}  // namespace

void LoadingImageAnimator::Update(float deltaSeconds) {
  float& angle = node().localRotation.z;
  angle = std::fmod(angle + kDegreesPerSecond * deltaSeconds, 360.0f);
  if (!app().scheduler().IsRunning(*this, kNextStep)) AskForNextStep();
}

// The timer only brings the frame that turns the image on. It asks again when it falls due
// (Update runs before the frame's timers, so it would see this one still running), unless the
// spinner was stopped meanwhile.
void LoadingImageAnimator::AskForNextStep() {
  app().scheduler().Start(*this, kNextStep, kSecondsPerStep, [this] {
    if (enabled) AskForNextStep();
  });
}

}  // namespace morris
