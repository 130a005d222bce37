// The game's automation options.
#include <gtest/gtest.h>

#include <vector>

#include "GameOptions.h"

namespace game {
namespace {

GameOptions Parse(std::vector<const char*> words) {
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
}

TEST(GameOptions, All_Read) {
  GameOptions options =
      Parse({"--size", "720x1280", "--script", "a.script", "--data", "dir", "--seed", "11"});
  EXPECT_EQ(options.seed, 11u);
  EXPECT_EQ(options.script, "a.script");
  EXPECT_EQ(options.dataDirectory, "dir");
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
}

TEST(GameOptions, Faulty_RefusedWithUsageError) {
  const std::vector<std::vector<const char*>> faulty = {
      {"--size", "540"},   {"--size", "0x100"}, {"--size", "12x"},
      {"--size", "ax10"},  {"--size", "5x5x5"}, {"--script"},
      {"--colour", "red"}, {"--seed", "-1"},    {"--seed", "x"}};
  for (const auto& words : faulty) {
    EXPECT_THROW(Parse(words), UsageError) << words[0] << " " << (words.size() > 1 ? words[1] : "");
  }
}

// Empty would mean the user's own store, which a run given a folder must never touch.
TEST(GameOptions, EmptyDataFolder_RefusedWithUsageError) {
  EXPECT_THROW(Parse({"--data", ""}), UsageError);
  EXPECT_THROW(Parse({"--script", "a.script", "--data", ""}), UsageError);
}

}  // namespace
}  // namespace game
