// The window's simulated ad SDK: loads fall due after their delay, fail by the failure rate,
// banners draw only while loaded and shown, and the full-screen advertisement takes all input
// until its close button or the back key closes it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/AdGeometry.h"
#include "platform/sdl/SimulatedAds.h"

namespace platform::sdl {
namespace {

using Kind = AdEvent::Kind;
using Pointer = ScreenOverlay::Pointer;
// The tests drive SimulatedAds by hand: a load is requested, Advance moves its clock, and the
// answers are taken from its queue with Receive. No real time passes, so the delays are exact and
// the tests are quick. An interstitial goes from loaded to shown to closed, and its handle is
// learned from the loaded event. What would be on the screen is judged from the draw commands, and
// touches go in through TakePointer, whose result says whether the advertisement kept them from
// the game.
const Vec2 kScreen{1080, 2400};

// Empties the queue, so a later Drain returns only what happened in between.
std::vector<AdEvent> Drain(SimulatedAds& ads) {
  std::vector<AdEvent> events;
  while (auto event = ads.Receive()) events.push_back(*event);
  return events;
}

// Looks for a command whose text is exactly the given one; the tests pass the ad unit's name,
// which the simulated ads draw as their text.
bool Draws(const SimulatedAds& ads, const std::string& text) {
  std::vector<DrawCommand> commands;
  ads.AppendDrawCommands(kScreen, commands);
  return std::any_of(commands.begin(), commands.end(),
                     [&](const DrawCommand& c) { return c.text == text; });
}

// A loaded interstitial, its kInterstitialLoaded taken.
AdHandle LoadedInterstitial(SimulatedAds& ads) {
  ads.LoadInterstitial("inter-unit");
  // One second is enough only because the callers set loadSeconds to 1.0 or less. If no event
  // came, the result is 0.
  ads.Advance(1.0);
  std::vector<AdEvent> events = Drain(ads);
  EXPECT_EQ(events.size(), 1u);
  return events.empty() ? 0 : events[0].ad;
}

TEST(SimulatedAds, AnswersOnlyOnceTheLoadDelayHasPassed) {
  SimulatedAds ads({.loadSeconds = 1.0});
  AdHandle banner = ads.CreateBanner("bottom-unit", BannerSize::kAdaptivePortraitFullWidth,
                                     BannerPosition::kBottom);
  ads.LoadBanner(banner);
  ads.LoadInterstitial("inter-unit");

  ads.Advance(0.9);
  EXPECT_FALSE(ads.Receive());
  EXPECT_FALSE(ads.BannerVisible(BannerPosition::kBottom));
  EXPECT_FALSE(Draws(ads, "bottom-unit"));
  ASSERT_TRUE(ads.NextDue());
  // 0.9 of the 1.0 seconds have passed, so 0.1 remain. The tolerance is there because 1.0 - 0.9 is
  // not exactly 0.1 in binary.
  EXPECT_NEAR(*ads.NextDue(), 0.1, 1e-9);

  ads.Advance(0.1);
  std::vector<AdEvent> events = Drain(ads);
  // Both loads fall due together, but only the interstitial reports it; the banner simply becomes
  // visible.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::kInterstitialLoaded);
  EXPECT_TRUE(ads.CanShowInterstitial(events[0].ad));
  EXPECT_TRUE(ads.BannerVisible(BannerPosition::kBottom));
  EXPECT_TRUE(Draws(ads, "bottom-unit"));
  EXPECT_FALSE(ads.NextDue());

  ads.HideBanner(banner);
  EXPECT_FALSE(Draws(ads, "bottom-unit"));
  // The banner is shown again first, so that its absence below is due to DestroyBanner and not to
  // the earlier HideBanner.
  ads.ShowBanner(banner);
  ads.DestroyBanner(banner);
  EXPECT_FALSE(Draws(ads, "bottom-unit"));
}

TEST(SimulatedAds, TheFailureRateDecidesHowManyLoadsFail) {
  // At the two ends of the range the outcome must not depend on the seed, so exact counts can be
  // expected.
  const std::pair<double, int> cases[] = {{0.0, 0}, {1.0, 100}};
  for (auto [rate, failures] : cases) {
    SimulatedAds ads({.loadSeconds = 0.5, .failureRate = rate, .seed = 7});
    for (int i = 0; i < 100; ++i) ads.LoadInterstitial("inter-unit");
    ads.Advance(0.5);
    std::vector<AdEvent> events = Drain(ads);
    ASSERT_EQ(events.size(), 100u);
    int failed = int(std::count_if(events.begin(), events.end(), [](const AdEvent& e) {
      return e.kind == Kind::kInterstitialFailedToLoad;
    }));
    EXPECT_EQ(failed, failures) << "rate " << rate;
  }
  // A rate in between fails some, the same ones for the same seed.
  auto failedLoads = [](std::uint32_t seed) {
    SimulatedAds ads({.loadSeconds = 0, .failureRate = 0.5, .seed = seed});
    std::vector<bool> failed;
    for (int i = 0; i < 50; ++i) ads.LoadInterstitial("inter-unit");
    // Even with no delay, a load is answered in Advance, so a step of zero seconds is needed
    // before draining.
    ads.Advance(0);
    for (const AdEvent& e : Drain(ads)) failed.push_back(e.kind == Kind::kInterstitialFailedToLoad);
    return failed;
  };
  std::vector<bool> once = failedLoads(3);
  EXPECT_EQ(once, failedLoads(3));
  int count = int(std::count(once.begin(), once.end(), true));
  // Of 50 loads about 25 should fail, with a standard deviation of about 3.5. The limits are wide
  // enough for nearly any seed and still catch a rate that is ignored.
  EXPECT_GT(count, 10);
  EXPECT_LT(count, 40);
}

TEST(SimulatedAds, TheInterstitialTakesAllInputUntilItsCloseButtonIsClicked) {
  SimulatedAds ads({.loadSeconds = 1.0});
  AdHandle ad = LoadedInterstitial(ads);
  EXPECT_FALSE(ads.TakePointer(Pointer::kDown, {540, 1200}, kScreen));  // nothing shows yet

  ads.ShowInterstitial(ad);
  EXPECT_TRUE(ads.Covering());
  EXPECT_TRUE(Draws(ads, "inter-unit"));
  Rect close = CloseButtonArea(kScreen);
  Vec2 onClose{close.x + close.w / 2, close.y + close.h / 2};

  // A touch elsewhere, and a press that slides off the button, are swallowed and close nothing.
  EXPECT_TRUE(ads.TakePointer(Pointer::kDown, {540, 1200}, kScreen));
  // The release is on the button but the press was not, so it is no click. The next three calls
  // try the reverse.
  EXPECT_TRUE(ads.TakePointer(Pointer::kUp, onClose, kScreen));
  EXPECT_TRUE(ads.TakePointer(Pointer::kDown, onClose, kScreen));
  EXPECT_TRUE(ads.TakePointer(Pointer::kMove, {540, 1200}, kScreen));
  EXPECT_TRUE(ads.TakePointer(Pointer::kUp, {540, 1200}, kScreen));
  EXPECT_TRUE(ads.Covering());
  // Touches that were swallowed must not leave an event behind either.
  EXPECT_TRUE(Drain(ads).empty());

  // Only a press and a release that are both on the button close the advertisement.
  EXPECT_TRUE(ads.TakePointer(Pointer::kDown, onClose, kScreen));
  EXPECT_TRUE(ads.TakePointer(Pointer::kUp, onClose, kScreen));
  EXPECT_FALSE(ads.Covering());
  EXPECT_FALSE(Draws(ads, "inter-unit"));
  std::vector<AdEvent> events = Drain(ads);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::kClosed);
  EXPECT_EQ(events[0].ad, ad);
  // Used up: it cannot be shown twice, and the game has its input back.
  EXPECT_FALSE(ads.CanShowInterstitial(ad));
  EXPECT_FALSE(ads.TakePointer(Pointer::kDown, {540, 1200}, kScreen));
  EXPECT_FALSE(ads.TakeBack());
}

TEST(SimulatedAds, TheBackKeyClosesTheInterstitial) {
  SimulatedAds ads({.loadSeconds = 1.0});
  AdHandle ad = LoadedInterstitial(ads);
  ads.ShowInterstitial(ad);
  EXPECT_TRUE(ads.TakeBack());
  std::vector<AdEvent> events = Drain(ads);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::kClosed);
}

TEST(SimulatedAds, ShowingAnInterstitialThatIsNotReadyFails) {
  SimulatedAds ads({.loadSeconds = 1.0});
  ads.LoadInterstitial("inter-unit");
  // No event has handed out a handle yet, so the test counts on the first load getting handle 1.
  ads.ShowInterstitial(1);  // the load under way
  std::vector<AdEvent> early = Drain(ads);
  ASSERT_EQ(early.size(), 1u);
  EXPECT_EQ(early[0].kind, Kind::kFailedToShow);

  ads.Advance(1.0);
  std::vector<AdEvent> loaded = Drain(ads);
  // The failed attempt to show did not use up the load: it still completes, with a single event.
  ASSERT_EQ(loaded.size(), 1u);
  ads.DestroyInterstitial(loaded[0].ad);
  EXPECT_FALSE(ads.CanShowInterstitial(loaded[0].ad));
  // A destroyed handle is answered with kFailedToShow and not with silence, so a caller waiting
  // for the outcome can go on.
  ads.ShowInterstitial(loaded[0].ad);
  std::vector<AdEvent> late = Drain(ads);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].kind, Kind::kFailedToShow);
  EXPECT_FALSE(ads.Covering());
}

}  // namespace
}  // namespace platform::sdl
