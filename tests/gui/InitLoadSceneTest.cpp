// The loading screen: the sound switch, the display kept awake, the spinner, the title after 1 s.
#include "Gui/AudioManager.h"
#include "GuiFixture.h"

namespace morris::testing {
namespace {

using platform::headless::kFrameSeconds;

// Opens the loading screen with a fresh or a prepared sound setting and checks what it does at
// once, while it waits, and when it gives way to the title.
TEST(InitLoad, FirstLaunch_CreatesSoundOnAndKeepsDisplayAwake) {
  GuiDevice d;
  d.device.Open("InitLoadScene");
  EXPECT_TRUE(d.device.prefs.HasKey(kAudioOnOffKey));
  EXPECT_EQ(d.device.prefs.GetInt(kAudioOnOffKey), 1);
  EXPECT_FALSE(d.device.audio.Paused());
  EXPECT_TRUE(d.device.system.keptAwake);
}

TEST(InitLoad, OneSecondLater_OpensTitleScreen) {
  GuiDevice d;
  d.device.Open("InitLoadScene");
  // One frame short of the second the title must not be there yet; the next frame must bring it.
  d.device.Wait(1.0 - kFrameSeconds);
  EXPECT_EQ(d.screen(), "InitLoadScene");
  d.device.Frame();
  EXPECT_EQ(d.screen(), "AppNameScene");
}

TEST(InitLoad, SoundSwitchedOffBefore_PausesAtOnceAndTitleShowsSoundOff) {
  GuiDevice d;
  // Stored before the screen opens, because the setting is applied during opening, before a frame
  // has run.
  d.device.prefs.SetInt(kAudioOnOffKey, 0);
  d.device.Open("InitLoadScene");
  EXPECT_TRUE(d.device.audio.Paused());
  EXPECT_EQ(d.device.prefs.GetInt(kAudioOnOffKey), 0);
  d.device.Wait(1.0);
  EXPECT_EQ(d.Node("Canvas2/AudioButton/Icon").picture->name, "icon_sound_off");
  EXPECT_EQ(d.Node("Canvas2/AudioCaption").text->content, "Sound off");
}

TEST(LoadingImage, EveryFrame_TurnsThirtyDegreesASecondWithoutKeepingFramesComing) {
  GuiDevice d;
  d.device.Open("InitLoadScene");
  platform::Node& spinner = d.Node("LoadingImage");
  float before = spinner.localRotation.z;
  d.device.Wait(0.5);
  EXPECT_NEAR(spinner.localRotation.z - before, 15.0f, 1e-3f);
  EXPECT_FALSE(d.app().Animating()) << "a sleeping loop need not paint at the display's rate";
}

// The window's loop sleeps until the next timer when nothing animates: the spinner still turns.
TEST(LoadingImage, ALoopThatSleepsUntilTheNextTimer_StillTurnsItADegreeAtATime) {
  GuiDevice d;
  d.device.Open("InitLoadScene");
  d.device.Wait(0.5);  // past the screen's fade-in, which animates
  platform::Node& spinner = d.Node("LoadingImage");
  for (int step = 0; step < 12; ++step) {  // the title opens at one second
    std::optional<double> due = d.app().NextTimerDue();
    ASSERT_TRUE(due && *due <= 1.0 / 30 + 1e-9) << "frame " << step << " asks for no next degree";
    float before = spinner.localRotation.z;
    d.app().Step(float(*due));
    EXPECT_NEAR(spinner.localRotation.z - before, 30 * *due, 1e-3) << "frame " << step;
  }
}

}  // namespace
}  // namespace morris::testing
