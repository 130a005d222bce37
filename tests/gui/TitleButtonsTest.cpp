// The title's mode buttons and sound button.
#include "Gui/AudioManager.h"
#include "GuiFixture.h"

namespace morris::testing {
namespace {

// Presses the title's mode buttons and its sound button and checks both the stored state and what
// the player sees or hears. A mode button has to store its number before the next screen opens, as
// that screen is shared by several modes; the sound button has to keep the saved setting, the
// icon, the caption and the paused state in step.
struct ModeCase {
  const char* button;
  int mode;
  const char* screen;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.button; }

class ModeButton : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeButton, Pressed_ChoosesModeAndOpensItsScreen) {
  GuiDevice d;
  d.OpenTitle();
  d.Click(std::string("Canvas2/Modes/") + GetParam().button);
  EXPECT_EQ(InformationManager::Of(d.app()).clickedSection, GetParam().mode);
  EXPECT_EQ(d.screen(), GetParam().screen);
  EXPECT_TRUE(d.Played("click"));
}

// The modes are written as plain numbers, so renumbering the mode constants makes these cases
// fail.
INSTANTIATE_TEST_SUITE_P(Title, ModeButton,
                         ::testing::Values(ModeCase{"VsComputerButton", 1, "PlayScene"},
                                           ModeCase{"TwoPlayersButton", 2, "PlayScene"},
                                           ModeCase{"OnlineButton", 3, "OnlineGateScene"},
                                           ModeCase{"FriendButton", 4, "OnlineFriendScene"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(SoundButton, PressedTwice_SwitchesOffThenRestoresKeyPictureAndPause) {
  GuiDevice d;
  d.OpenTitle();
  // Both nodes are looked up once and read after each press, which works because the sound button
  // changes the title in place and does not reopen it.
  platform::Node& icon = d.Node("Canvas2/AudioButton/Icon");
  platform::Node& caption = d.Node("Canvas2/AudioCaption");
  EXPECT_EQ(icon.picture->name, "icon_sound_on");
  EXPECT_EQ(caption.text->content, "Sound on");

  d.Click("Canvas2/AudioButton");
  EXPECT_EQ(d.device.prefs.GetInt(kAudioOnOffKey), 0);
  EXPECT_EQ(icon.picture->name, "icon_sound_off");
  EXPECT_EQ(caption.text->content, "Sound off");
  EXPECT_TRUE(d.device.audio.Paused());

  // The second press must undo all four effects of the first, so none of them can be a one-way
  // change.
  d.Click("Canvas2/AudioButton");
  EXPECT_EQ(d.device.prefs.GetInt(kAudioOnOffKey), 1);
  EXPECT_EQ(icon.picture->name, "icon_sound_on");
  EXPECT_EQ(caption.text->content, "Sound on");
  EXPECT_FALSE(d.device.audio.Paused());
}

}  // namespace
}  // namespace morris::testing
