// The frame step's building blocks: timers, tweens and pointer routing.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/PointerRouter.h"
#include "platform/Scheduler.h"
#include "platform/Tweens.h"

namespace platform {
namespace {

// Drives each part by hand, with no app or layout around it. Time moves by BeginFrame and Advance,
// and a timer waits for the BeginFrame after its start before it counts down. Probe logs the calls
// it gets in order, so the pointer tests can compare whole event sequences, and it doubles as the
// owner of the timers.
class Probe : public Behaviour {
 public:
  Probe() {
    Register("Ring", [this](const CallArgs&) { log.push_back("Ring"); });
  }
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
  void OnBeginDrag(const PointerEvent&) override { log.push_back("begin"); }
  void OnDrag(const PointerEvent&) override { log.push_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { log.push_back("end"); }
  void OnPointerCancel(const PointerEvent&) override { log.push_back("cancel"); }
  std::vector<std::string> log;
};

TEST(Scheduler, WaitsCountFromTheNextFrameAndStopByName) {
  Scheduler scheduler;
  Probe owner;
  int fired = 0;
  scheduler.BeginFrame();
  scheduler.Start(owner, "Tick", 1.0, [&] { ++fired; });
  scheduler.Invoke(owner, "Ring", 0.5);
  scheduler.Advance(1.0 / 60);  // the frame in which both were started
  // These 59 frames make 59/60 s, short of the 1 s timer but past the 0.5 s call; the starting
  // frame adds nothing.
  for (int frame = 1; frame < 60; ++frame) {
    scheduler.BeginFrame();
    scheduler.Advance(1.0 / 60);
  }
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(owner.log, std::vector<std::string>{"Ring"});
  scheduler.BeginFrame();
  scheduler.Advance(1.0 / 60);
  EXPECT_EQ(fired, 1);
  scheduler.Start(owner, "Tick", 1.0, [&] { ++fired; });
  // Stopped before its first counted frame, so even 5 s cannot fire it.
  scheduler.Stop(owner, "Tick");
  scheduler.BeginFrame();
  scheduler.Advance(5);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST(Scheduler, ABodyMayRestartItselfByName) {
  Scheduler scheduler;
  Probe owner;
  int ticks = 0;
  // A std::function, since the body has to name itself. Runs one and two each start the next, the
  // third does not, and the other seven frames stay idle.
  std::function<void()> tick = [&] {
    if (++ticks < 3) scheduler.Start(owner, "Tick", 1, tick);
  };
  scheduler.Start(owner, "Tick", 1, tick);
  for (int i = 0; i < 10; ++i) {
    scheduler.BeginFrame();
    scheduler.Advance(1);
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(scheduler.IsRunning(owner, "Tick"));
}

TEST(Tweens, SequenceRunsItsStepsAndKillStopsWithoutCompleting) {
  Tweens tweens;
  Node node("n");
  bool completed = false;
  tweens.Play(node,
              {{TweenProperty::kWait, 0.5f, {}, Ease::kLinear},
               {TweenProperty::kLocalScale, 1.0f, {3, 3, 1}, Ease::kLinear}},
              [&] { completed = true; });
  tweens.BeginFrame();
  // The wait takes 0.5 s and leaves 0.25 s for the scaling, a quarter of the way from 1 to 3,
  // which is 1.5.
  tweens.Advance(0.75f);
  EXPECT_FLOAT_EQ(node.localScale.x, 1.5f);
  EXPECT_TRUE(tweens.IsTweening(node));
  tweens.Advance(1);
  EXPECT_FLOAT_EQ(node.localScale.x, 3);
  EXPECT_TRUE(completed);
  EXPECT_EQ(tweens.PlayingCount(), 0u);

  completed = false;
  tweens.Move(node, {10, 0, 0}, 1, Ease::kOutExpo, [&] { completed = true; });
  tweens.BeginFrame();
  tweens.Advance(0.5f);
  tweens.Kill(node);
  tweens.Advance(1);
  EXPECT_FALSE(completed);
  EXPECT_GT(node.localPosition.x, 9);  // out-expo is nearly there at half time
  // The curve gives 1 - 2^-5, about 0.97, so x stands near 9.69; staying below 10 shows that Kill
  // does not jump to the end.
  EXPECT_LT(node.localPosition.x, 10);
}

struct Pointer : ::testing::Test {
  Node node{"stone"};
  Probe* probe = nullptr;
  bool hit = true;
  int clicks = 0;
  // The hit test ignores the position and answers by the flag; 10 is the distance a press must
  // pass to become a drag.
  PointerRouter router{[this](Vec2) { return hit ? &node : nullptr; }, [this](Node&) { ++clicks; },
                       10};
  void SetUp() override {
    auto p = std::make_unique<Probe>();
    probe = p.get();
    node.AddBehaviour(std::move(p));
  }
};

TEST_F(Pointer, DragStartsPastTheThresholdAndReleaseComesBeforeDragEnd) {
  router.Down({100, 100});
  // Only 5 away, so nothing is logged; the next move, 20 away, gives begin and drag together.
  router.Move({105, 100});
  router.Move({120, 100});
  router.Up({120, 100});
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(Pointer, ForgettingThePressedNodeEndsItsEvents) {
  router.Down({100, 100});
  router.Forget(node);
  router.Move({200, 100});
  router.Up({200, 100});
  EXPECT_EQ(probe->log, std::vector<std::string>{"down"});
}

TEST_F(Pointer, SwitchingDeliveryOffCancelsAPress) {
  router.Down({100, 100});
  // Ends the press without a cancel event, and switching back on does not revive it.
  router.SetEnabled(false);
  router.SetEnabled(true);
  router.Up({100, 100});
  EXPECT_EQ(probe->log, std::vector<std::string>{"down"});
}

TEST_F(Pointer, ACancelledPressEndsWithoutReleaseDropOrClick) {
  node.button = Button{};
  router.Down({100, 100});
  router.Move({120, 100});
  // In the middle of a drag, cancel takes the place of both up and end.
  router.Cancel();
  router.Up({100, 100});
  router.Cancel();  // nothing pressed any more
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "drag", "cancel"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, ButtonClicksOnlyWhenReleasedOverItself) {
  node.button = Button{};
  router.Down({0, 0});
  router.Up({0, 0});
  router.Down({0, 0});
  // The second release finds no node, so one of the two presses counts as a click.
  hit = false;
  router.Up({500, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
