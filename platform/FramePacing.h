#pragma once
// How a real frame loop paces itself. Frames keep coming while something moves, input waits or
// a timer falls due within the next frame; otherwise the loop sleeps until input arrives or the
// next timer is due, which is what keeps an idle screen off the battery. The step given to the
// app is the real time passed, clamped so a hitch (a debugger stop, a dragged window) does not
// jump the game ahead, except that time slept waiting for a timer counts in full, so the timer
// fires when it is due.
#include <optional>

namespace platform {

inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr double kMaxStepSeconds = 0.1;

struct IdleWait {
  bool untilInput = false;  // no timer at all: sleep until something happens
  double seconds = 0;       // otherwise the longest sleep
};

// Whether to sleep before the next frame; none means draw the next frame right away.
std::optional<IdleWait> PlanIdleWait(bool animating, bool inputPending,
                                     std::optional<double> nextTimerDue);

// The sooner of two optional due times.
std::optional<double> Earliest(std::optional<double> a, std::optional<double> b);

// The step for a frame after `elapsedSeconds` of real time, of which the loop planned to sleep
// `plannedWait` (none when it did not sleep).
double FrameStep(double elapsedSeconds, const std::optional<IdleWait>& plannedWait);

}  // namespace platform
