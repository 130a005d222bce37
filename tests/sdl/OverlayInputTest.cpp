// Input meets the simulated services' views before the app: nothing is taken while none shows,
// everything but closing the window while a full-screen one shows, and the topmost view first.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/OverlayInput.h"
#include "platform/sdl/SimulatedAds.h"
#include "platform/sdl/SimulatedConsent.h"

namespace platform::sdl {
namespace {

using Kind = InputAction::Kind;
const Vec2 kScreen{1080, 2400};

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
    ads_.LoadInterstitial("inter-unit");
    ads_.Advance(1);
    ad_ = ads_.Receive()->ad;
  }
  void TearDown() override { std::filesystem::remove(store_); }
  std::vector<ScreenOverlay*> Overlays() { return {&ads_, &*consent_}; }

  std::filesystem::path store_;
  SimulatedAds ads_{AdSettings{}};
  std::optional<SimulatedConsent> consent_;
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

}  // namespace
}  // namespace platform::sdl
