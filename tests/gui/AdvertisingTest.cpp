// Consent at launch and the advertisements around the games: which banner shows at every
// moment (as the advertising service is asked), the one full-screen advertisement that is always
// loading or ready, and every way through it back to the title screen.
#include "Gui/AdManager.h"
#include "GuiFixture.h"

namespace morris::testing {
namespace {

using platform::BannerPosition;

class Ads : public ::testing::Test {
 protected:
  // Whatever a test does, the controller names only advertisements the service holds: never one
  // it destroyed, never a full-screen one it has not been given yet.
  void TearDown() override { EXPECT_EQ(d.device.ads.strayCalls, std::vector<std::string>{}); }
  bool Bottom() { return d.device.ads.BannerShown(BannerPosition::kBottom); }
  bool Centre() { return d.device.ads.BannerShown(BannerPosition::kCenter); }
  std::string Interstitial() { return d.device.ads.InterstitialState(); }
  // Opens a two-player game from the title and leaves it through the confirmation panel,
  // drawing `exitDraw` for the one-in-four full-screen advertisement.
  void LeaveAGame(int exitDraw) {
    d.Click("Canvas2/Modes/TwoPlayersButton");
    ASSERT_EQ(d.screen(), "PlayScene");
    d.device.random.Force({exitDraw});
    d.device.Back();
    d.Click("Canvas3/ConfirmPanel/Card/YesButton");
  }

  GuiDevice d;
};

TEST_F(Ads, Launch_AsksConsentOnceThenLoadsAndRemembersTheAnswer) {
  d.device.Open("PrivacyPolicyScene");
  d.device.Frame();
  EXPECT_EQ(d.screen(), "InitLoadScene");
  EXPECT_EQ(d.device.consent.formsShown, 1);
  d.device.Wait(1.0);
  EXPECT_EQ(d.screen(), "AppNameScene");
  // The second opening is on the same device, so the consent service still holds the first answer
  // and the form count stays at 1.
  d.device.Open("PrivacyPolicyScene");
  d.device.Frame();
  EXPECT_EQ(d.screen(), "InitLoadScene");
  EXPECT_EQ(d.device.consent.formsShown, 1) << "the answer is kept by the consent service";
}

TEST_F(Ads, ConsentError_SkipsTheFormAndStillLoads) {
  // Set before the screen opens, since consent is asked for within its first frame.
  d.device.consent.infoError = "no network";
  d.device.Open("PrivacyPolicyScene");
  d.device.Frame();
  EXPECT_EQ(d.screen(), "InitLoadScene");
  EXPECT_EQ(d.device.consent.formsShown, 0);
}

struct ConsentCase {
  const char* name;
  const char* infoError;
  bool formRequired;
  bool earlierAnswer;  // what the consent service kept from an earlier launch
  int framesBeforeInfo, framesBeforeAnswer;
  bool answer;
  bool adsInitialized;
  friend void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }
};

class ConsentOrder : public Ads, public ::testing::WithParamInterface<ConsentCase> {
 protected:
  // Until the consent step is over nothing at all is asked of the advertising service.
  void ExpectNoAdRequest(int frames) {
    for (int i = 0; i < frames; ++i) {
      d.device.Frame();
      ASSERT_EQ(d.screen(), "PrivacyPolicyScene") << "frame " << i;
      ASSERT_FALSE(d.device.ads.initialized) << "frame " << i;
      ASSERT_TRUE(d.device.ads.banners.empty()) << "frame " << i;
      ASSERT_EQ(d.device.ads.interstitialLoads, 0) << "frame " << i;
    }
  }
};

TEST_P(ConsentOrder, AdvertisingWaitsForTheConsentStepAndFollowsItsAnswer) {
  const ConsentCase& c = GetParam();
  auto& consent = d.device.consent;
  consent.infoError = c.infoError;
  consent.formRequired = c.formRequired;
  consent.canRequestAds = c.earlierAnswer;
  consent.holdInfo = consent.holdForm = true;
  d.device.Open("PrivacyPolicyScene");
  ExpectNoAdRequest(c.framesBeforeInfo);
  ASSERT_TRUE(consent.infoAsked);
  consent.AnswerInfo();
  d.device.Frame();
  if (consent.formOpen) {
    ExpectNoAdRequest(c.framesBeforeAnswer);
    consent.AnswerForm(c.answer);
    d.device.Frame();
  }
  EXPECT_EQ(d.screen(), "InitLoadScene");
  d.device.Wait(1.0);
  EXPECT_EQ(d.screen(), "AppNameScene");
  EXPECT_EQ(d.device.ads.initialized, c.adsInitialized);
  EXPECT_EQ(d.device.ads.banners.size(), 2u) << "banners are asked for either way";
  EXPECT_EQ(consent.formsShown, c.formRequired && !*c.infoError ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentOrder,
    ::testing::Values(
        ConsentCase{"GivenAtOnce", "", true, false, 1, 1, true, true},
        ConsentCase{"RefusedAtOnce", "", true, false, 1, 1, false, false},
        ConsentCase{"GivenAfterAWhile", "", true, false, 30, 300, true, true},
        ConsentCase{"RefusedAfterAWhile", "", true, false, 300, 30, false, false},
        ConsentCase{"GivenEarlier", "", false, true, 10, 0, true, true},
        ConsentCase{"RefusedEarlier", "", false, false, 10, 0, true, false},
        ConsentCase{"InfoErrorAfterConsent", "offline", true, true, 30, 0, false, true},
        ConsentCase{"InfoErrorNeverAsked", "offline", true, false, 30, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
  const char* name;
  bool canRequestAds;
  // Without a PrintTo, GoogleTest would describe a failing case by the raw bytes of the struct.
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

// Ads already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AdsStart : public Ads, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AdsStart, Opens_TwoBannersAndOneFullScreenAdvertisementWithTheirUnits) {
  d.device.consent.canRequestAds = GetParam().canRequestAds;
  d.OpenTitle();
  const auto& ads = d.device.ads;
  // Consent decides only whether the service is initialized. The banners and the full-screen
  // advertisement below are expected in both cases.
  EXPECT_EQ(ads.initialized, GetParam().canRequestAds);
  EXPECT_TRUE(ads.eventsOnMainLoop);
  // With exactly two entries, begin and rbegin below are the two different banners; the ASSERT
  // stops the test before an empty map is dereferenced.
  ASSERT_EQ(ads.banners.size(), 2u);
  EXPECT_EQ(ads.banners.begin()->second.unitId, "house-banner-bottom");
  EXPECT_EQ(ads.banners.begin()->second.size, platform::BannerSize::kAdaptivePortraitFullWidth);
  EXPECT_EQ(ads.banners.rbegin()->second.unitId, "house-banner-centre");
  EXPECT_EQ(ads.banners.rbegin()->second.size, platform::BannerSize::kMediumRectangle);
  EXPECT_EQ(ads.interstitialLoads, 1);
  EXPECT_EQ(Interstitial(), "ready");
}

INSTANTIATE_TEST_SUITE_P(Consent, AdsStart,
                         ::testing::Values(StartCase{"Given", true}, StartCase{"Refused", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, BannerTable_EveryMomentShowsTheRightBanner) {
  d.OpenTitle();
  EXPECT_TRUE(Bottom() && !Centre()) << "title opens";
  d.device.Back();
  EXPECT_TRUE(!Bottom() && Centre()) << "title's confirmation opens";
  d.device.Back();
  EXPECT_TRUE(Bottom() && !Centre()) << "title's confirmation closes";
  d.Click("Canvas2/Modes/TwoPlayersButton");
  EXPECT_TRUE(Bottom() && !Centre()) << "play screen opens";
  d.device.Back();
  EXPECT_TRUE(!Bottom() && Centre()) << "play screen's confirmation opens";
  // A draw of 1 leads straight to the title. A 0 would put the full-screen advertisement in
  // between, and the checks below would meet the play screen.
  d.device.random.Force({1});
  d.Click("Canvas3/ConfirmPanel/Card/YesButton");
  EXPECT_FALSE(Centre()) << "a game is left";
  EXPECT_TRUE(Bottom()) << "the title shows it again";
  d.Click("Canvas2/RecordButton");
  ASSERT_EQ(d.screen(), "RecordScene");
  EXPECT_TRUE(Bottom() && !Centre()) << "the record screen touches nothing";
}

TEST_F(Ads, Confirmations_AreOnePanelWhenTheCentreAdvertisementDidNotLoad) {
  // The quit confirmation on the title and the leave confirmation in a game.
  for (bool failLoads : {false, true}) {
    for (const char* screen : {"AppNameScene", "PlayScene"}) {
      GuiDevice device;
      device.device.ads.failLoads = failLoads;
      device.OpenTitle();
      if (screen == std::string("PlayScene")) device.Click("Canvas2/Modes/TwoPlayersButton");
      ASSERT_EQ(device.screen(), screen);
      device.device.Back();
      auto rect = [&](const char* part) {
        return device.app().view().UiScreenRect(
            device.Node(std::string("Canvas3/ConfirmPanel/Card/") + part));
      };
      std::string where = std::string(screen) + (failLoads ? " without" : " with") + " the ad";
      auto card = device.app().view().UiScreenRect(device.Node("Canvas3/ConfirmPanel/Card"));
      platform::Rect top = rect("TopPlate");
      EXPECT_EQ(device.Shown("Canvas3/ConfirmPanel/Card/BottomPlate"), !failLoads) << where;
      if (failLoads) {
        EXPECT_NEAR(top.y, card.y, 1) << where << ": one plate over the whole card";
        EXPECT_NEAR(top.h, card.h, 1) << where;
        platform::Rect yes = rect("YesButton");
        EXPECT_LE(yes.y + yes.h, top.y + top.h) << where << ": the buttons stay on it";
      } else {
        platform::Rect bottom = rect("BottomPlate");
        EXPECT_GT(bottom.y - (top.y + top.h), 0) << where << ": room for the advertisement";
      }
    }
  }
}

struct ExitCase {
  const char* name;
  bool failLoads;
  bool failShows;
  // "ready" for a failed show may look like the first advertisement still waiting; the count of
  // two loads at the end of the test shows that a new one was asked for.
  const char* whileShown;  // the state right after Yes
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class AdsExit : public Ads, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(AdsExit, LeavingThroughTheAdvertisement_EndsOnTheTitleWithANewLoad) {
  const ExitCase& c = GetParam();
  // Both switches are set before the title opens, because the first load already happens on the
  // way there.
  d.device.ads.failLoads = c.failLoads;
  d.device.ads.failShows = c.failShows;
  d.OpenTitle();
  // 0 is the one draw in four that asks for the full-screen advertisement.
  LeaveAGame(0);
  d.device.Frame();
  EXPECT_EQ(Interstitial(), c.whileShown);
  // Only the ReadyAndClosed case gets here. The other two have nothing on the screen to close and
  // must reach the title by themselves.
  if (Interstitial() == "showing") {
    EXPECT_EQ(d.screen(), "PlayScene") << "the advertisement covers the game until closed";
    d.device.ads.CloseInterstitial();
    d.device.Frame();
  }
  d.device.Frame();
  EXPECT_EQ(d.screen(), "AppNameScene");
  // One load comes from the launch and one from this exit. In NeverLoaded the second fails like
  // the first, which leaves "none".
  EXPECT_EQ(d.device.ads.interstitialLoads, 2) << "the next one is loading or ready";
  EXPECT_EQ(Interstitial(), c.failLoads ? "none" : "ready");
}

INSTANTIATE_TEST_SUITE_P(Interstitial, AdsExit,
                         ::testing::Values(ExitCase{"ReadyAndClosed", false, false, "showing"},
                                           ExitCase{"NeverLoaded", true, false, "none"},
                                           ExitCase{"FailsToShow", false, true, "ready"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The full-screen load still under way when games are left is the next advertisement: the
// exits go straight to the title and ask for no second one. Its answer, a success or a failure,
// decides what the exit after it meets.
class AdsHeldLoad : public Ads, public ::testing::WithParamInterface<bool> {};

TEST_P(AdsHeldLoad, ALoadUnderWay_IsTheNextAdvertisement) {
  const bool failLoads = GetParam();
  auto& ads = d.device.ads;
  ads.holdLoads = true;
  ads.failLoads = failLoads;
  d.OpenTitle();
  for (int exit = 0; exit < 2; ++exit) {
    LeaveAGame(0);
    d.device.Frame();
    EXPECT_EQ(d.screen(), "AppNameScene") << exit;
    EXPECT_EQ(ads.interstitialLoads, 1) << exit;
    EXPECT_EQ(Interstitial(), "loading") << exit;
  }
  ads.AnswerLoad();
  d.device.Frame();
  EXPECT_EQ(Interstitial(), failLoads ? "none" : "ready");
  LeaveAGame(0);
  d.device.Frame();
  EXPECT_EQ(Interstitial(), failLoads ? "loading" : "showing");
  EXPECT_EQ(ads.interstitialLoads, failLoads ? 2 : 1) << "only a failed load is tried again";
}

INSTANTIATE_TEST_SUITE_P(Answer, AdsHeldLoad, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Fails" : "Loads"; });

TEST_F(Ads, ThreeExitsInFour_GoStraightToTheTitleAndKeepTheReadyOne) {
  d.OpenTitle();
  // All three exits run on one device, so a load count still at 1 after the last shows that the
  // first advertisement was kept throughout.
  for (int draw : {1, 2, 3}) {
    LeaveAGame(draw);
    d.device.Frame();
    EXPECT_EQ(d.screen(), "AppNameScene") << draw;
    EXPECT_EQ(d.device.ads.interstitialLoads, 1) << draw;
    EXPECT_EQ(Interstitial(), "ready") << draw;
  }
}

// With 0 showing the advertisement and 1, 2 and 3 not (above), the draw is one in four only if
// it is drawn from exactly these four values: a value outside the range asked for is refused.
class AdsDrawRange : public Ads, public ::testing::WithParamInterface<int> {};

TEST_P(AdsDrawRange, TheExitDrawIsOverFourValues) {
  d.OpenTitle();
  EXPECT_THROW(LeaveAGame(GetParam()), platform::headless::ForcedDrawError);
}

// These are the neighbours of 0 to 3. If the draw were over five values, 4 would be accepted,
// nothing would be thrown and the test would fail.
INSTANTIATE_TEST_SUITE_P(Outside, AdsDrawRange, ::testing::Values(-1, 4));

}  // namespace
}  // namespace morris::testing
