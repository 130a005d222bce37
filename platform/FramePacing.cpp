/*
 * Plans a frame loop's sleep and then the step to report after it; nothing is stored, so the
 * planned wait must be handed back to FrameStep.
 */
#include "platform/FramePacing.h"

#include <algorithm>

namespace platform {

std::optional<IdleWait> PlanIdleWait(bool animating, bool inputPending,
                                     std::optional<double> nextTimerDue) {
  if (animating || inputPending) return std::nullopt;
  if (!nextTimerDue) return IdleWait{true, 0};
  if (*nextTimerDue <= kFrameSeconds) return std::nullopt;
  return IdleWait{false, *nextTimerDue};
}

std::optional<double> Earliest(std::optional<double> a, std::optional<double> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

double FrameStep(double elapsedSeconds, const std::optional<IdleWait>& plannedWait) {
  double limit = kMaxStepSeconds;
  // A planned 2 s lifts the cap to 2.1 s, so waking after 2.03 s steps 2.03; a sleep until input
  // keeps 0.1.
  if (plannedWait && !plannedWait->untilInput) limit += plannedWait->seconds;
  return std::clamp(elapsedSeconds, 0.0, limit);
}

}  // namespace platform
