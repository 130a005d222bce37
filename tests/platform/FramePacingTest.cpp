// When the frame loop may sleep, and the step it hands the app after sleeping or a hitch.
#include <gtest/gtest.h>

#include "platform/FramePacing.h"

namespace platform {
namespace {

// Checks two decisions of the frame loop as tables of named cases: whether it may sleep before the
// next frame, and how much time the app is then told has passed. The two are linked by the wait
// itself, since the plan made before sleeping is what the step calculation later takes to judge
// the elapsed time.
struct IdleCase {
  const char* name;
  bool animating;
  bool inputPending;
  std::optional<double> nextTimerDue;
  std::optional<IdleWait> expected;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class PlanIdle : public ::testing::TestWithParam<IdleCase> {};

TEST_P(PlanIdle, Situation_SleepsOnlyWhenNothingNeedsTheNextFrame) {
  const IdleCase& c = GetParam();
  std::optional<IdleWait> plan = PlanIdleWait(c.animating, c.inputPending, c.nextTimerDue);
  // Both must agree on whether there is a wait at all; after that, an empty plan means an empty
  // expectation, and the return keeps either from being dereferenced.
  ASSERT_EQ(plan.has_value(), c.expected.has_value());
  if (!plan) return;
  EXPECT_EQ(plan->untilInput, c.expected->untilInput);
  EXPECT_DOUBLE_EQ(plan->seconds, c.expected->seconds);
}

// Pending input outranks a timer 5 s away. With no timer the wait is for input and its seconds
// stay 0; a timer 0.01 s away is too close to sleep for.
INSTANTIATE_TEST_SUITE_P(
    FramePacing, PlanIdle,
    ::testing::Values(IdleCase{"Animating", true, false, std::nullopt, std::nullopt},
                      IdleCase{"InputWaiting", false, true, 5.0, std::nullopt},
                      IdleCase{"NoTimer", false, false, std::nullopt, IdleWait{true, 0}},
                      IdleCase{"TimerLater", false, false, 0.75, IdleWait{false, 0.75}},
                      IdleCase{"TimerWithinFrame", false, false, 0.01, std::nullopt},
                      IdleCase{"TimerDueNow", false, false, 0.0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
  const char* name;
  double elapsed;
  std::optional<IdleWait> slept;
  double expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Step : public ::testing::TestWithParam<StepCase> {};

TEST_P(Step, Elapsed_ClampedUnlessSleptForTimer) {
  EXPECT_DOUBLE_EQ(FrameStep(GetParam().elapsed, GetParam().slept), GetParam().expected);
}

// A step is capped unless the loop slept for a timer; then the planned sleep is allowed on top of
// the cap. So 0.81 s after a 0.8 s sleep passes whole, while 5 s is cut to 0.8 plus the cap.
// Sleeping until input earns no such allowance, and negative time becomes 0.
INSTANTIATE_TEST_SUITE_P(
    FramePacing, Step,
    ::testing::Values(StepCase{"OrdinaryFrame", kFrameSeconds, std::nullopt, kFrameSeconds},
                      StepCase{"Hitch", 2.0, std::nullopt, kMaxStepSeconds},
                      StepCase{"SleptForTimer", 0.81, IdleWait{false, 0.8}, 0.81},
                      StepCase{"OversleptForTimer", 5.0, IdleWait{false, 0.8},
                               0.8 + kMaxStepSeconds},
                      StepCase{"SleptUntilInput", 30.0, IdleWait{true, 0}, kMaxStepSeconds},
                      StepCase{"ClockBackwards", -1.0, std::nullopt, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
