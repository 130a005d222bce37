// The title screen: opening, the quit confirmation with its banners, and quitting.
#include "Gui/AppNameSceneManager.h"
#include "GuiFixture.h"
#include "platform/DrawList.h"

namespace morris::testing {
namespace {

using platform::headless::kFrameSeconds;

// Opens the title by way of the loading screen, works its keys and buttons, and checks the effects
// where they land: screen name, banner flags, sounds played, quit request, opened addresses and
// the list of things drawn. Each test has a device of its own, so nothing carries over between
// them. OpenTitle stops while the title is still fading in, which suits the fade and touch tests.
// Tests that compare colours or need a quiet screen use OpenTitleAtRest, as a running fade would
// alter what they measure.
struct ScreenSize {
  int width, height;
};

// GoogleTest finds this through the namespace of ScreenSize and uses it to describe a failing
// case.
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
  // The layout is 2400 units high whatever the screen, so its width in units is 2400 * width /
  // height, and the name takes nine tenths of it: 972 for 1080x2400, 1215 for 1080x1920 and 1620
  // for 1200x1600.
  EXPECT_FLOAT_EQ(size.x, 0.9f * 2400 * float(GetParam().width) / float(GetParam().height));
  EXPECT_FLOAT_EQ(size.y, 300);
}

INSTANTIATE_TEST_SUITE_P(Title, TitleOpens,
                         ::testing::Values(ScreenSize{1080, 2400}, ScreenSize{1080, 1920},
                                           ScreenSize{1200, 1600}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the two
                           // numbers are joined by a letter.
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
  // Played searches everything played so far; without clearing, the sound of opening the panel
  // would be found again after closing it.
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
  // Stops one frame short of the second, so the next frame alone must bring the quit. This pins
  // the delay from both sides.
  d.device.Wait(1.0 - kFrameSeconds);
  EXPECT_FALSE(d.device.system.quitRequested);
  d.device.Frame();
  EXPECT_TRUE(d.device.system.quitRequested);
}

TEST(Title, PlayButton_StartsGameInModeChosenLast) {
  GuiDevice d;
  d.OpenTitle();
  // The mode is stored by hand because no mode button is pressed here; ClickPlayButton must start
  // whatever was stored last.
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
    // Counts among the root nodes, since a lookup by name returns a single node and would not
    // reveal a second copy made when the title opens again.
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                            [&](platform::Node* r) { return r->name == name; }),
              1)
        << name;
  }
}

TEST(Title, Idle_NeedsNoFramesUntilInput) {
  GuiDevice d;
  d.OpenTitleAtRest();
  // With no animation running and no timer pending, nothing calls for another frame until input
  // arrives.
  EXPECT_FALSE(d.app().Animating());
  EXPECT_FALSE(d.app().NextTimerDue().has_value());
}

float AlphaOfText(GuiDevice& d, const std::string& text) {
  for (const auto& c : platform::BuildDrawList(d.app())) {
    if (c.text == text) return c.color.a;
  }
  // No real opacity is negative, so text that is not drawn cannot pass for fully shown or partly
  // faded in.
  return -1;
}

TEST(Title, OpeningScreen_FadesInQuicklyButTakesTouchesAtOnce) {
  GuiDevice d;
  d.OpenTitle();
  ASSERT_EQ(d.screen(), "AppNameScene");
  EXPECT_LT(AlphaOfText(d, "Vs Computer"), 0.5f);
  EXPECT_TRUE(d.app().Animating());
  // Pressed while the title is still fading, to show that the fade does not hold back input.
  d.Click("Canvas2/RecordButton");
  EXPECT_EQ(d.screen(), "RecordScene");
  d.device.Wait(0.15);
  EXPECT_EQ(AlphaOfText(d, "Records"), 1.0f);
}

TEST(Title, ConfirmPanel_FadesInWhenOpenedAndGoesAtOnceWhenClosed) {
  GuiDevice d;
  d.OpenTitleAtRest();
  d.device.Back();
  EXPECT_TRUE(d.Shown("ConfirmPanel"));
  // One frame into the fade the text must be strictly between invisible and solid, which rules out
  // both a panel that appears at once and one that has not begun to show.
  d.device.Frame();
  float opening = AlphaOfText(d, "Quit the game?");
  EXPECT_GT(opening, 0.0f);
  EXPECT_LT(opening, 1.0f);
  d.device.Wait(0.15);
  EXPECT_EQ(AlphaOfText(d, "Quit the game?"), 1.0f);
  d.device.Back();
  EXPECT_FALSE(d.Shown("ConfirmPanel"));
}

// The mode card's own picture as drawn: where it is and in what colour.
platform::DrawCommand CardPicture(GuiDevice& d, const std::string& path) {
  // Draw commands do not say which node they come from, so the picture is found by place: the
  // "panel" whose centre lies nearest the node's centre. Centres are compared rather than sizes
  // because a held button is drawn smaller around the same centre.
  platform::Rect area = d.app().view().UiScreenRect(d.Node(path));
  platform::DrawCommand nearest;
  // Larger than a real distance on the screen, so the first panel met is always taken. With no
  // panel drawn, a default command is returned.
  float best = 1e9f;
  for (const auto& c : platform::BuildDrawList(d.app())) {
    float off = std::abs(c.area.x + c.area.w / 2 - area.x - area.w / 2) +
                std::abs(c.area.y + c.area.h / 2 - area.y - area.h / 2);
    // The comma makes both assignments depend on the condition. The strict comparison keeps the
    // earlier of two panels equally near.
    if (c.picture == "panel" && off < best) best = off, nearest = c;
  }
  return nearest;
}

TEST(Title, HeldButton_SinksInUntilReleasedWithoutLookingDisabled) {
  GuiDevice d;
  d.OpenTitleAtRest();
  const std::string path = "Canvas2/Modes/OnlineButton";
  platform::DrawCommand idle = CardPicture(d, path);
  // Only the press is sent, unlike Click, so the button stays held while it is measured.
  d.app().PointerDown(d.device.ScreenPointOf(d.Node(path)));
  d.device.Frame();
  platform::DrawCommand held = CardPicture(d, path);
  EXPECT_LT(held.area.w, idle.area.w);
  EXPECT_NEAR(held.area.x + held.area.w / 2, idle.area.x + idle.area.w / 2, 0.5);
  EXPECT_LT(held.color.r, idle.color.r);
  // Held is darker, but by less than a tenth, and its opacity is unchanged: fading is how a button
  // that cannot be used is shown.
  EXPECT_GT(held.color.r, 0.9f * idle.color.r);
  EXPECT_EQ(held.color.a, idle.color.a);
  // The finger moves off the button before it is lifted, so the press is dropped: the button gets
  // its looks back and the title stays.
  d.app().PointerMove({0, 0});
  d.app().PointerUp({0, 0});
  d.device.Frame();
  EXPECT_EQ(CardPicture(d, path).color, idle.color);
  EXPECT_EQ(CardPicture(d, path).area.w, idle.area.w);
  EXPECT_EQ(d.screen(), "AppNameScene");
}

TEST(Title, ButtonThatCannotBeUsed_DrawnFadedWithItsLabel) {
  GuiDevice d;
  d.OpenTitleAtRest();
  const std::string path = "Canvas2/Modes/OnlineButton";
  platform::DrawCommand usable = CardPicture(d, path);
  // No frame is run after this; the draw list built next must already show the change.
  d.Node(path).button->interactable = false;
  platform::DrawCommand unusable = CardPicture(d, path);
  EXPECT_LT(unusable.color.a, 0.6f * usable.color.a);
  for (const auto& c : platform::BuildDrawList(d.app())) {
    if (c.text == "Online") {
      EXPECT_LT(c.color.a, 0.6f);
    }
  }
}

}  // namespace
}  // namespace morris::testing
