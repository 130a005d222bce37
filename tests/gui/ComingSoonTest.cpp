// The placeholder lobbies: both ways back lead to the title screen.
#include "GuiFixture.h"

namespace morris::testing {
namespace {

// Enters each placeholder lobby from its mode button on the title and leaves it again, once by the
// back key and once by the button on its card. Every case makes the whole trip on a fresh device,
// so a lobby is reached only as a player would reach it.
struct BackCase {
  const char* modeButton;
  const char* screen;
  bool byKey;  // the back key, else the back button
};

void PrintTo(const BackCase& c, std::ostream* os) {
  *os << c.screen << (c.byKey ? " by the back key" : " by the back button");
}

class ComingSoon : public ::testing::TestWithParam<BackCase> {};

TEST_P(ComingSoon, BackKeyOrButton_ReturnsToTitle) {
  GuiDevice d;
  d.OpenTitle();
  d.Click(std::string("Canvas2/Modes/") + GetParam().modeButton);
  ASSERT_EQ(d.screen(), GetParam().screen);
  // Required in the key cases too, so a lobby without a visible way back fails either way.
  ASSERT_TRUE(d.Shown("Canvas2/Card/BackButton"));
  if (GetParam().byKey) {
    d.device.Back();
  } else {
    d.Click("Canvas2/Card/BackButton");
  }
  EXPECT_EQ(d.screen(), "AppNameScene");
}

INSTANTIATE_TEST_SUITE_P(Lobbies, ComingSoon,
                         ::testing::Values(BackCase{"OnlineButton", "OnlineGateScene", true},
                                           BackCase{"OnlineButton", "OnlineGateScene", false},
                                           BackCase{"FriendButton", "OnlineFriendScene", true},
                                           BackCase{"FriendButton", "OnlineFriendScene", false}),
                         [](const auto& info) {
                           // Both ways share a screen name, so the suffix keeps the test names
                           // unique, as GoogleTest demands.
                           return std::string(info.param.screen) +
                                  (info.param.byKey ? "_BackKey" : "_BackButton");
                         });

}  // namespace
}  // namespace morris::testing
