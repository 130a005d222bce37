// The game's automation options.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameOptions.h"

namespace game {
namespace {

GameOptions Parse(std::vector<const char*> words) {
  // The parser gets its words as main does, with the program's name first. The vector is this
  // function's own copy, so the caller's list is unchanged.
  words.insert(words.begin(), "morris");
  return ParseGameOptions(int(words.size()), words.data());
}

TEST(GameOptions, None_PlayedByHandInDefaultWindow) {
  GameOptions options = Parse({});
  EXPECT_TRUE(options.script.empty());
  EXPECT_TRUE(options.dataDirectory.empty());
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_EQ(options.width, 540);
  EXPECT_EQ(options.height, 1200);
  EXPECT_FALSE(options.playOn);
}

TEST(GameOptions, All_Read) {
  // A script is among the options because --play-on and --frame-times are refused without one.
  GameOptions options = Parse({"--size", "720x1280", "--script", "a.script", "--data", "dir",
                               "--seed", "11", "--play-on", "--frame-times", "t.txt"});
  EXPECT_EQ(options.seed, 11u);
  EXPECT_TRUE(options.playOn);
  EXPECT_EQ(options.frameTimesFile, "t.txt");
  EXPECT_EQ(options.script, "a.script");
  EXPECT_EQ(options.dataDirectory, "dir");
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
}

TEST(GameOptions, Faulty_RefusedWithUsageErrorSayingWhy) {
  // Each text is a fragment to be found in the message. The large sizes are 2 to the 32nd plus
  // 1080 and plus 1200, which would pass as ordinary sizes if cut to 32 bits; the large seed is 2
  // to the 64th, one more than 64 bits can hold. A size is split at its first "x", so "5x5x5" has
  // the height "5x5". Either side below 160 is enough for refusal, as 100x222 and 540x159 show.
  const std::vector<std::pair<std::vector<const char*>, std::string>> faulty = {
      {{"--size", "540"}, "--size: expected WIDTHxHEIGHT"},
      {{"--size", "0x100"}, "--size width: \"0\" is not a whole number from 1 to 16384"},
      {{"--size", "12x"}, "--size height: \"\""},
      {{"--size", "ax10"}, "--size width: \"a\""},
      {{"--size", "5x5x5"}, "--size height: \"5x5\""},
      {{"--size", "4294968376x1200"}, "--size width: \"4294968376\""},
      {{"--size", "540x4294968496"}, "--size height: \"4294968496\""},
      {{"--size", "100x222"},
       "--size: a window smaller than 160x160 has its board's points too close together to be "
       "hit; got 100x222"},
      {{"--size", "540x159"}, "--size: a window smaller than 160x160"},
      {{"--script"}, "option --script needs a value"},
      {{"--play-on"}, "--play-on: only after a --script"},
      {{"--frame-times", "t.txt"}, "--frame-times: only after a --script"},
      {{"--colour", "red"}, "unknown option \"--colour\""},
      {{"--seed", "-1"}, "--seed: \"-1\" is not a whole number"},
      {{"--seed", "x"}, "--seed: \"x\""},
      {{"--seed", "18446744073709551616"}, "--seed: \"18446744073709551616\""},
      {{"--ads", "never"}, "--ads: only \"fail\" is known"},
      {{"--server", "http://example.org"}, "--server: expected a ws:// or wss:// address"},
      {{"tour.script"}, "unexpected argument \"tour.script\""},
      {{"--script", "a.script", "b.script"}, "unexpected argument \"b.script\""},
  };
  for (const auto& [words, fragment] : faulty) {
    try {
      // Only a UsageError is caught, so any other exception fails the test.
      Parse(words);
      ADD_FAILURE() << "no error for " << words[0];
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
          << words[0] << ": " << e.what();
    }
  }
}

// Empty would mean the user's own store, which a run given a folder must never touch.
TEST(GameOptions, EmptyDataFolder_RefusedWithUsageError) {
  EXPECT_THROW(Parse({"--data", ""}), UsageError);
  // Having a script does not make the empty folder acceptable.
  EXPECT_THROW(Parse({"--script", "a.script", "--data", ""}), UsageError);
}

TEST(GameOptions, Help_Asked) {
  // Asking for help is reported as a flag, not raised as a UsageError.
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_FALSE(Parse({}).help);
}

}  // namespace
}  // namespace game
