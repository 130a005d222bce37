// Whole games of the computer against a random player: every game ends, every action of the
// computer passes the independent rule check, the play screen played by touch writes the same
// records as the games played as values, and the record screen can replay every record to its
// end and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "Record/RecordReplay.h"
#include "automation/Selfplay.h"

namespace morris {
namespace {

TEST(Selfplay, GamesEndLegallyAndTheirRecordsReplayWhole) {
  auto report = automation::RunSelfplay(3, 200);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  EXPECT_EQ(report.unfinished, 0);
  EXPECT_EQ(report.humanWins + report.computerWins, 200);
  for (const std::string& record : report.records) {
    RecordReplay replay(record);
    auto tokens = std::size_t(std::count(record.begin(), record.end(), ',')) + 1;
    ASSERT_EQ(replay.actions().size(), tokens) << record;
    while (replay.StepForward()) {
    }
    while (replay.StepBack()) {
    }
    for (int k = 0; k < kPointCount; ++k) EXPECT_EQ(replay.BlockColorAt(k), 0) << record;
  }
}

// The screen draws the game and takes touches: it must play exactly the game the rules play,
// draw for draw, whoever begins, to the same end.
TEST(Selfplay, ThePlayScreenByTouchPlaysTheSameGamesAsTheRules) {
  for (std::uint64_t seed : {3u, 11u}) {
    auto byTouch =
        automation::RunTouchSelfplay(std::string(MORRIS_ASSET_DIR) + "/Scenes", seed, 30);
    auto asValues = automation::RunSelfplay(seed, 30);
    EXPECT_TRUE(byTouch.faults.empty()) << byTouch.faults.front();
    EXPECT_EQ(byTouch.records, asValues.records) << "seed " << seed;
    EXPECT_EQ(byTouch.humanWins, asValues.humanWins);
    EXPECT_EQ(byTouch.computerWins, asValues.computerWins);
    EXPECT_EQ(byTouch.unfinished, asValues.unfinished);
  }
}

}  // namespace
}  // namespace morris
