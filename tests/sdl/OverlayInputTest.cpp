// Input meets the simulated services' views before the app: nothing is taken while none shows,
// everything but closing the window while a full-screen one shows, and the topmost view first.
// Keys and a screen reader reach a full-screen view's choices: the focus lands on the consent
// form's two answers and on the advertisement's close button, Enter taps through the view's own
// pointer path, a touch ends the focus, and the game below gets no key while a view covers it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/OverlayFocus.h"
#include "platform/sdl/OverlayInput.h"
#include "platform/sdl/SimulatedAds.h"
#include "platform/sdl/SimulatedConsent.h"

namespace platform::sdl {
namespace {

using Kind = InputAction::Kind;
const Vec2 kScreen{1080, 2400};

const InputAction kEnter{Kind::kActivate, {}};
InputAction Arrow(FocusDirection d) { return {Kind::kFocus, {}, {}, d}; }

const InputAction kActions[] = {
    {Kind::kDown, {540, 1200}}, {Kind::kMove, {540, 1300}}, {Kind::kUp, {540, 1300}},
    {Kind::kBack, {}},          {Kind::kText, {}, "a"},     {Kind::kBackspace, {}},
};

class OverlayInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ =
        std::filesystem::temp_directory_path() /
        ("overlay-input-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::filesystem::remove(store_);
    consent_.emplace(store_.string());
    overlays_ = {&ads_, &*consent_};
    ads_.LoadInterstitial("inter-unit");
    ads_.Advance(1);
    ad_ = ads_.Receive()->ad;
  }
  void TearDown() override { std::filesystem::remove(store_); }
  const std::vector<ScreenOverlay*>& Overlays() { return overlays_; }
  std::optional<std::string> Focused(Vec2 screen = kScreen) const {
    auto focused = focus_.Focused(screen);
    return focused ? std::optional(focused->label) : std::nullopt;
  }

  std::filesystem::path store_;
  SimulatedAds ads_{AdSettings{}};
  std::optional<SimulatedConsent> consent_;
  std::vector<ScreenOverlay*> overlays_;
  OverlayFocus focus_{overlays_};
  AdHandle ad_ = 0;
};

TEST_F(OverlayInputTest, NothingIsTakenWhileNoViewShows) {
  for (const InputAction& action : kActions) {
    EXPECT_FALSE(TakenByOverlays(Overlays(), action, kScreen)) << int(action.kind);
  }
}

TEST_F(OverlayInputTest, AFullScreenViewTakesEverythingButClosingTheWindow) {
  ads_.ShowInterstitial(ad_);
  for (const InputAction& action : kActions) {
    if (action.kind == Kind::kBack) continue;  // it would close the advertisement
    EXPECT_TRUE(TakenByOverlays(Overlays(), action, kScreen)) << int(action.kind);
  }
  EXPECT_FALSE(TakenByOverlays(Overlays(), {Kind::kQuit, {}}, kScreen));
  EXPECT_TRUE(ads_.Covering());
  EXPECT_TRUE(TakenByOverlays(Overlays(), {Kind::kBack, {}}, kScreen));
  EXPECT_FALSE(ads_.Covering());
}

TEST_F(OverlayInputTest, TheTopmostViewMeetsInputFirst) {
  ads_.ShowInterstitial(ad_);
  consent_->LoadAndShowFormIfRequired();
  // The form waits for its answer, so the back key does not reach the advertisement below.
  EXPECT_TRUE(TakenByOverlays(Overlays(), {Kind::kBack, {}}, kScreen));
  EXPECT_TRUE(ads_.Covering());
  EXPECT_TRUE(consent_->FormShown());
}

TEST_F(OverlayInputTest, KeysGoToTheGameWhileNoViewCovers) {
  for (const InputAction& key : {kEnter, Arrow(FocusDirection::kDown)}) {
    EXPECT_FALSE(focus_.TakeKey(key, kScreen));
  }
  EXPECT_EQ(Focused(), std::nullopt);
}

TEST_F(OverlayInputTest, TheConsentFormIsAnsweredByKeys) {
  consent_->LoadAndShowFormIfRequired();
  // The first key only shows where the focus is; then the arrows move between the two answers
  // (stacked, so across-arrows stay) and Enter answers the one focused.
  const struct {
    InputAction key;
    std::optional<std::string> focused;
  } steps[] = {
      {kEnter, "Consent"},
      {Arrow(FocusDirection::kDown), "Do not consent"},
      {Arrow(FocusDirection::kDown), "Do not consent"},
      {Arrow(FocusDirection::kRight), "Do not consent"},
      {Arrow(FocusDirection::kUp), "Consent"},
      {Arrow(FocusDirection::kDown), "Do not consent"},
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(focus_.TakeKey(step.key, kScreen));
    EXPECT_EQ(Focused(), step.focused);
    EXPECT_TRUE(consent_->FormShown());
  }
  EXPECT_TRUE(focus_.TakeKey(kEnter, kScreen));
  EXPECT_FALSE(consent_->FormShown());
  EXPECT_EQ(consent_->personalised(), false);
  // The form has gone with its focus: the next keys are the game's.
  EXPECT_EQ(Focused(), std::nullopt);
  EXPECT_FALSE(focus_.TakeKey(kEnter, kScreen));
}

TEST_F(OverlayInputTest, TheAdvertisementClosesByKeysAtEveryScreenSize) {
  for (Vec2 screen : {Vec2{540, 1200}, Vec2{1080, 2400}, Vec2{1536, 2048}}) {
    ads_.LoadInterstitial("inter-unit");
    ads_.Advance(1);
    AdHandle ad = ads_.Receive()->ad;
    ads_.ShowInterstitial(ad);
    EXPECT_TRUE(focus_.TakeKey(Arrow(FocusDirection::kLeft), screen));
    EXPECT_EQ(Focused(screen), "Close advertisement");
    EXPECT_TRUE(focus_.TakeKey(kEnter, screen));
    EXPECT_FALSE(ads_.Covering());
    auto closed = ads_.Receive();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->kind, AdEvent::Kind::kClosed);
    EXPECT_EQ(closed->ad, ad);
  }
}

TEST_F(OverlayInputTest, TheRingShowsForKeysOnlyAndATouchTakesItAway) {
  ads_.ShowInterstitial(ad_);
  std::vector<DrawCommand> ring;
  focus_.AppendFocusMark(kScreen, ring);
  EXPECT_TRUE(ring.empty());
  focus_.TakeKey(kEnter, kScreen);
  focus_.AppendFocusMark(kScreen, ring);
  ASSERT_FALSE(ring.empty());
  // Around the close button: nothing of the ring lies on it.
  Rect close = ads_.Choices(kScreen).front().area;
  Rect inside{close.x + 1, close.y + 1, close.w - 2, close.h - 2};
  for (const DrawCommand& bar : ring) {
    EXPECT_FALSE(inside.Contains({bar.area.x + bar.area.w / 2, bar.area.y + bar.area.h / 2}));
  }
  // A press anywhere ends the focus and is the view's to take, as any touch is.
  EXPECT_FALSE(focus_.TakeKey({Kind::kDown, {10, 10}}, kScreen));
  EXPECT_EQ(Focused(), std::nullopt);
  EXPECT_TRUE(ads_.Covering());
}

TEST_F(OverlayInputTest, AScreenReaderTapsAndFocusesTheTopmostViewsChoicesByName) {
  ads_.ShowInterstitial(ad_);
  consent_->LoadAndShowFormIfRequired();
  EXPECT_EQ(focus_.Cover(kScreen), &*consent_);
  EXPECT_EQ(consent_->Description(),
            "Your privacy. This game shows ads. May we use your data to personalise them?");
  focus_.Tap("Close advertisement", kScreen);  // under the form: out of reach
  EXPECT_TRUE(ads_.Covering());
  focus_.Focus("Do not consent", kScreen);
  EXPECT_EQ(Focused(), "Do not consent");
  EXPECT_TRUE(consent_->FormShown());
  focus_.Tap("Consent", kScreen);
  EXPECT_EQ(consent_->personalised(), true);
  EXPECT_EQ(focus_.Cover(kScreen), &ads_);
  focus_.Tap("Close advertisement", kScreen);
  EXPECT_FALSE(ads_.Covering());
  EXPECT_EQ(focus_.Cover(kScreen), nullptr);
}

}  // namespace
}  // namespace platform::sdl
