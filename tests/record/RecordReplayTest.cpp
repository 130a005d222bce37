#include <gtest/gtest.h>

#include "Record/RecordReplay.h"
#include "Rules/BoardText.h"

namespace morris {
namespace {

std::string BoardAtEnd(RecordReplay& replay) {
  while (replay.StepForward()) {
  }
  return BoardText(replay);
}

struct MalformedCase {
  const char* why;
  const char* record;
  std::size_t playable;
  const char* boardAtEnd;
};

TEST(RecordReplay, MalformedRecords_StopBeforeTheFirstTokenThatDoesNotFit) {
  const MalformedCase cases[] = {
      {"nothing stored", "", 0, "........................"},
      {"point past 23", "m-p-24", 0, "........................"},
      {"leading zero", "m-p-05", 0, "........................"},
      {"sign", "m-p-+5", 0, "........................"},
      {"missing point", "m-p-", 0, "........................"},
      {"extra field", "m-p-5-6", 0, "........................"},
      {"a game never opens with a move", "m-v-5-6", 0, "........................"},
      {"unknown side", "m-p-5,x-p-6", 1, ".....1.................."},
      {"two-player marker after the start", "t1-p-5,t2-p-6", 1, ".....1.................."},
      {"unknown kind", "m-p-5,o-x-6,m-p-7", 1, ".....1.................."},
      {"empty token", "m-p-5,,o-p-6", 1, ".....1.................."},
      {"trailing comma", "m-p-5,o-p-6,", 2, ".....12................."},
      {"space in a point", "m-p-5,o-p- 6", 1, ".....1.................."},
      {"placement on a taken point", "m-p-5,o-p-5,m-p-6", 1, ".....1.................."},
      {"move from an empty point", "m-p-5,o-v-6-7", 1, ".....1.................."},
      {"move onto a taken point", "m-p-5,o-p-6,m-v-5-6", 2, ".....12................."},
      {"removal of an empty point", "m-p-5,o-r-6", 1, ".....1.................."},
      {"removal of one's own stone", "m-p-5,m-r-5", 1, ".....1.................."},
      {"a tenth stone", "m-p-0,m-p-1,m-p-2,m-p-3,m-p-4,m-p-5,m-p-6,m-p-7,m-p-8,m-p-9", 9,
       "111111111..............."},
      {"sound removal and move", "o-p-5,m-p-6,o-r-6,m-p-7,o-v-5-6", 5, "......12................"},
  };
  for (const auto& c : cases) {
    RecordReplay replay(c.record);
    EXPECT_EQ(replay.actions().size(), c.playable) << c.why;
    EXPECT_EQ(BoardAtEnd(replay), c.boardAtEnd) << c.why;
  }
}

TEST(RecordReplay, BothEnds_RefuseToStepAndKeepTheBoard) {
  RecordReplay replay("m-p-3,o-p-4");
  EXPECT_EQ(replay.StepBack(), nullptr);
  EXPECT_EQ(replay.recSeq(), -1);
  EXPECT_EQ(replay.MarkerPoint(), kNoPoint);
  EXPECT_EQ(BoardAtEnd(replay), "...12...................");
  EXPECT_EQ(replay.StepForward(), nullptr);
  EXPECT_EQ(replay.recSeq(), 1);
  EXPECT_EQ(replay.MarkerPoint(), 4);
  EXPECT_EQ(BoardText(replay), "...12...................");
}

TEST(RecordReplay, StepBackOverARemoval_RestoresTheStoneInTheLosersColour) {
  // The computer (colour 1) began and removes the player's stone on 9.
  RecordReplay replay("o-p-0,m-p-9,o-r-9");
  BoardAtEnd(replay);
  ASSERT_EQ(replay.StepBack()->kind, ActionKind::kRemove);
  EXPECT_EQ(BoardText(replay), "1........2..............");
  EXPECT_EQ(replay.MarkerPoint(), 9);
  EXPECT_FALSE(replay.MeToAct());
}

}  // namespace
}  // namespace morris
