// The sound device on SDL's dummy driver: resting once silent, opened again by a clip.
#include <gtest/gtest.h>

#include "platform/sdl/MixerAudio.h"

namespace platform::sdl {
namespace {

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
  void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  MixerAudio Audio() {
    return MixerAudio(std::string(MORRIS_ASSET_DIR) + "/Audio", [this] { return now; });
  }

  // Moves the clock on and lets the device rest; true while it stays open.
  bool OpenAfter(MixerAudio& audio, double seconds) {
    now += seconds;
    audio.Rest();
    return audio.DeviceOpen();
  }

  double now = 100;
};

// The clips really play on the dummy driver's thread, so the test waits for one to end.
void WaitUntilSilent() {
  for (int waited = 0; Mix_Playing(-1) > 0 && waited < 2000; waited += 10) SDL_Delay(10);
}

TEST_F(MixerAudioTest, Device_OpensForTheFirstClipAndRestsASecondAfterTheLast) {
  MixerAudio audio = Audio();
  ASSERT_TRUE(audio.HasDevice());
  EXPECT_FALSE(audio.DeviceOpen());  // a game that stays silent never opens it
  EXPECT_FALSE(audio.NextDue());

  audio.Play("click");
  ASSERT_TRUE(audio.DeviceOpen());
  EXPECT_GT(*audio.NextDue(), 1.0);
  WaitUntilSilent();
  EXPECT_FALSE(OpenAfter(audio, 2));
  EXPECT_FALSE(audio.NextDue());

  audio.Play("click");
  ASSERT_TRUE(audio.DeviceOpen());
  double due = *audio.NextDue();
  EXPECT_GT(due, 1.0);  // the second counts from the end of the clip
  WaitUntilSilent();
  EXPECT_TRUE(OpenAfter(audio, due - 0.1));
  EXPECT_FALSE(OpenAfter(audio, 0.1));
  EXPECT_FALSE(audio.NextDue());

  audio.Play("click");
  EXPECT_TRUE(audio.DeviceOpen());
}

TEST_F(MixerAudioTest, ClipLongerThanExpected_KeepsTheDeviceOpenUntilItEnds) {
  MixerAudio audio = Audio();
  audio.Play("win");
  EXPECT_TRUE(OpenAfter(audio, 60));
  EXPECT_NEAR(*audio.NextDue(), 1.0, 1e-6);
}

TEST_F(MixerAudioTest, SoundSwitchedOff_DeviceRestsAndNoClipOpensIt) {
  MixerAudio audio = Audio();
  audio.Play("win");
  audio.SetPaused(true);
  ASSERT_TRUE(audio.DeviceOpen());
  EXPECT_FALSE(OpenAfter(audio, 1));
  audio.Play("click");
  EXPECT_FALSE(audio.DeviceOpen());

  audio.SetPaused(false);
  audio.Play("click");
  EXPECT_TRUE(audio.DeviceOpen());
}

TEST_F(MixerAudioTest, NoSoundDriver_SilentAndNeverWaking) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
  MixerAudio audio = Audio();
  EXPECT_FALSE(audio.HasDevice());
  audio.Play("click");
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_FALSE(audio.NextDue());
}

}  // namespace
}  // namespace platform::sdl
