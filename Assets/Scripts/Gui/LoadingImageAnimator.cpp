/*
 * Scales the turn by frame time, so its speed is independent of frame rate.
 */
#include "Gui/LoadingImageAnimator.h"

#include <cmath>

#include "platform/Node.h"

namespace morris {

namespace {
constexpr float kDegreesPerSecond = 30;
}  // namespace

void LoadingImageAnimator::Update(float deltaSeconds) {
  float& angle = node().localRotation.z;
  // Wrapping keeps the angle small: 359 plus 3 becomes 2.
  angle = std::fmod(angle + kDegreesPerSecond * deltaSeconds, 360.0f);
}

}  // namespace morris
