// Whole games of the computer against a random player: every game ends, every action of the
// computer passes the independent rule check, and the record screen can replay every record
// the play screen wrote, to its end and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "Record/RecordReplay.h"
#include "automation/Selfplay.h"

namespace morris {
namespace {

TEST(Selfplay, GamesEndLegallyAndTheirRecordsReplayWhole) {
  auto report = automation::RunSelfplay(std::string(MORRIS_ASSET_DIR) + "/Scenes", 3, 40);
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  EXPECT_EQ(report.unfinished, 0);
  EXPECT_EQ(report.humanWins + report.computerWins, 40);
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

}  // namespace
}  // namespace morris
