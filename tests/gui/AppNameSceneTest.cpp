// The title screen: opening, the quit confirmation with its banners, and quitting.
#include "Gui/AppNameSceneManager.h"
#include "GuiFixture.h"
#include "platform/DrawList.h"

namespace morris::testing {
namespace {

using platform::headless::kFrameSeconds;

struct ScreenSize {
  int width, height;
};

void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class TitleOpens : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(TitleOpens, ShowsBottomBannerHidesPanelAndFitsNameToWidth) {
  GuiDevice d(GetParam().width, GetParam().height);
  d.OpenTitle();
  ASSERT_EQ(d.screen(), "AppNameScene");
  EXPECT_TRUE(d.ads().adaptiveBannerShown);
  EXPECT_FALSE(d.ads().recBannerShown);
  EXPECT_FALSE(d.Shown("ConfirmPanel"));
  platform::Vec2 size = d.Node("Canvas2/AppName").rect->sizeDelta;
  EXPECT_FLOAT_EQ(size.x, 0.9f * 2400 * float(GetParam().width) / float(GetParam().height));
  EXPECT_FLOAT_EQ(size.y, 300);
}

INSTANTIATE_TEST_SUITE_P(Title, TitleOpens,
                         ::testing::Values(ScreenSize{1080, 2400}, ScreenSize{1080, 1920},
                                           ScreenSize{1200, 1600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST(Title, BackKey_TogglesConfirmPanelAndSwapsBanners) {
  GuiDevice d;
  d.OpenTitle();
  d.device.Back();
  EXPECT_TRUE(d.Shown("ConfirmPanel"));
  EXPECT_FALSE(d.ads().adaptiveBannerShown);
  EXPECT_TRUE(d.ads().recBannerShown);
  EXPECT_TRUE(d.Played("confirm"));
  d.device.audio.played.clear();
  d.device.Back();
  EXPECT_FALSE(d.Shown("ConfirmPanel"));
  EXPECT_TRUE(d.ads().adaptiveBannerShown);
  EXPECT_FALSE(d.ads().recBannerShown);
  EXPECT_FALSE(d.Played("confirm"));
}

TEST(Title, NoButton_ClosesConfirmPanelAndRestoresBanners) {
  GuiDevice d;
  d.OpenTitle();
  d.device.Back();
  d.Click("Canvas3/ConfirmPanel/Card/NoButton");
  EXPECT_FALSE(d.Shown("ConfirmPanel"));
  EXPECT_TRUE(d.ads().adaptiveBannerShown);
  EXPECT_FALSE(d.ads().recBannerShown);
  EXPECT_FALSE(d.device.system.quitRequested);
}

TEST(Title, YesButton_QuitsOneSecondLater) {
  GuiDevice d;
  d.OpenTitle();
  d.device.Back();
  d.Click("Canvas3/ConfirmPanel/Card/YesButton");
  d.device.Wait(1.0 - kFrameSeconds);
  EXPECT_FALSE(d.device.system.quitRequested);
  d.device.Frame();
  EXPECT_TRUE(d.device.system.quitRequested);
}

TEST(Title, PlayButton_StartsGameInModeChosenLast) {
  GuiDevice d;
  d.OpenTitle();
  InformationManager::Of(d.app()).clickedSection = kOffline1vs1;
  d.Node("SceneManager").Get<AppNameSceneManager>()->Call("ClickPlayButton");
  d.device.Frame();
  EXPECT_EQ(d.screen(), "PlayScene");
  EXPECT_TRUE(d.Played("click"));
}

TEST(Title, RecordButton_OpensRecordScreenWithClick) {
  GuiDevice d;
  d.OpenTitle();
  d.Click("Canvas2/RecordButton");
  EXPECT_EQ(d.screen(), "RecordScene");
  EXPECT_TRUE(d.Played("click"));
}

TEST(Title, RateButton_OpensGamePageInStore) {
  GuiDevice d;
  d.OpenTitle();
  d.Click("Canvas2/RateButton");
  EXPECT_EQ(d.device.system.openedUrls,
            std::vector<std::string>{"market://details?id=com.morrisstudio.ninemensmorris"});
}

TEST(Title, BackFromGame_KeepsModeAndOneOfEachSurvivingObject) {
  GuiDevice d;
  d.OpenTitle();
  d.Click("Canvas2/Modes/TwoPlayersButton");
  ASSERT_EQ(d.screen(), "PlayScene");
  d.device.Back();
  d.Click("Canvas3/ConfirmPanel/Card/YesButton");
  d.device.ads.CloseInterstitial();  // should the exit have drawn the advertisement
  d.device.Frame();
  ASSERT_EQ(d.screen(), "AppNameScene");
  EXPECT_EQ(InformationManager::Of(d.app()).clickedSection, kOffline1vs1);
  auto roots = d.app().Roots();
  for (const char* name : {"AdManager", "AudioManager"}) {
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                            [&](platform::Node* r) { return r->name == name; }),
              1)
        << name;
  }
}

TEST(Title, Idle_NeedsNoFramesUntilInput) {
  GuiDevice d;
  d.OpenTitle();
  d.device.Frame();
  EXPECT_FALSE(d.app().Animating());
  EXPECT_FALSE(d.app().NextTimerDue().has_value());
}

TEST(Title, HeldButton_DrawnDarkerUntilReleased) {
  GuiDevice d;
  d.OpenTitle();
  platform::Node& button = d.Node("Canvas2/Modes/OnlineButton");
  platform::Rect area = d.app().view().UiScreenRect(button);
  auto panelColor = [&] {
    for (const auto& c : platform::BuildDrawList(d.app())) {
      if (c.picture == "panel" && c.area.x == area.x && c.area.y == area.y) return c.color;
    }
    return platform::Color{0, 0, 0, 0};
  };
  platform::Color idle = panelColor();
  d.app().PointerDown(d.device.ScreenPointOf(button));
  d.device.Frame();
  platform::Color held = panelColor();
  EXPECT_LT(held.r, idle.r);
  EXPECT_EQ(held.a, idle.a);
  d.app().PointerMove({0, 0});
  d.app().PointerUp({0, 0});
  d.device.Frame();
  EXPECT_EQ(panelColor(), idle);
  EXPECT_EQ(d.screen(), "AppNameScene");
}

}  // namespace
}  // namespace morris::testing
