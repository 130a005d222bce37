// The sound device on SDL's dummy driver: it rests once silent and opens again for a clip.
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

  double now = 100;
};

TEST_F(MixerAudioTest, SilentDevice_RestsAfterASecondAndOpensForTheNextClip) {
  MixerAudio audio = Audio();
  ASSERT_TRUE(audio.HasDevice());
  now += 0.9;
  audio.Rest();
  EXPECT_TRUE(audio.DeviceOpen());
  ASSERT_TRUE(audio.NextDue());
  EXPECT_NEAR(*audio.NextDue(), 0.1, 1e-6);

  now += 0.1;
  audio.Rest();
  EXPECT_FALSE(audio.DeviceOpen());
  EXPECT_FALSE(audio.NextDue());

  audio.Play("click");
  EXPECT_TRUE(audio.DeviceOpen());
  // The rest counts from the end of the clip.
  EXPECT_GT(*audio.NextDue(), 1.0);
}

TEST_F(MixerAudioTest, SoundSwitchedOff_DeviceRestsAndNoClipOpensIt) {
  MixerAudio audio = Audio();
  audio.Play("win");
  audio.SetPaused(true);
  now += 1;
  audio.Rest();
  EXPECT_FALSE(audio.DeviceOpen());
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
