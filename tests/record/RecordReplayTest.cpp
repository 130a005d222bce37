/*
 * Builds replays from comma-separated record text and checks how far each one plays and which
 * board it reaches. A replay's list of actions is already cut at the first token that doesn't fit
 * before anything is stepped, so StepForward and StepBack only walk along that list. The tests
 * compare the board as 24 characters, one per point: a dot for empty, 1 for the side that began
 * and 2 for the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "Record/RecordReplay.h"
#include "Rules/BoardText.h"
#include "record/SampleRecords.h"

namespace morris {
namespace {

// Steps the caller's own replay, not a copy, so it stays on its last action afterwards; the tests
// below go on from there.
std::string BoardAtEnd(RecordReplay& replay) {
  while (replay.StepForward()) {
  }
  return BoardText(replay);
}

struct MalformedCase {
  const char* why;
  std::string record;
  // Number of leading actions that survive; tokens after the first bad one don't count, even if
  // they would fit by themselves.
  std::size_t playable;
  const char* boardAtEnd;
};

TEST(RecordReplay, MalformedOrIllegalRecords_StopBeforeTheFirstTokenThatDoesNotFit) {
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
      // The rules decide, as in a game: whose turn it is, the tenth stone, a removal without a
      // mill, a step that is no step.
      {"a side acting out of turn", "m-p-0,m-p-1,m-p-2,m-p-3,m-p-4,m-p-5,m-p-6,m-p-7,m-p-8,m-p-9",
       1, "1......................."},
      {"a tenth stone", kNinePlacementsEach + ",m-p-11", 18, "11212112122.2.221.1.12.."},
      {"a removal without a mill", "o-p-5,m-p-6,o-r-6,m-p-7,o-v-5-6", 2,
       ".....12................."},
      {"a step to a point that is no neighbour", kNinePlacementsEach + ",m-v-0-11", 18,
       "11212112122.2.221.1.12.."},
      {"sound removal and move",
       "m-p-0,o-p-2,m-p-1,o-p-4,m-p-3,o-p-7,m-p-5,o-p-9,m-p-6,o-p-10,m-p-8,o-p-12,m-p-18,o-p-14,"
       "m-p-20,o-p-15,m-p-19,m-r-15,o-p-21,m-v-19-16",
       20, "11212112122.2.2.1.1.12.."},
  };
  for (const auto& c : cases) {
    // The count is read before any step, so it checks the cut itself; the board then shows that
    // the kept actions can be played. "m-p-5,o-x-6,m-p-7" keeps 1 action and ends with a single
    // stone on 5.
    RecordReplay replay(c.record);
    EXPECT_EQ(replay.actions().size(), c.playable) << c.why;
    EXPECT_EQ(BoardAtEnd(replay), c.boardAtEnd) << c.why;
  }
}

TEST(RecordReplay, BothEnds_RefuseToStepAndKeepTheBoard) {
  RecordReplay replay("m-p-3,o-p-4");
  EXPECT_EQ(replay.StepBack(), nullptr);
  // recSeq is the index of the last applied action: -1 before the first, 1 after both actions of
  // this record.
  EXPECT_EQ(replay.recSeq(), -1);
  EXPECT_EQ(replay.MarkerPoint(), kNoPoint);
  EXPECT_EQ(BoardAtEnd(replay), "...12...................");
  EXPECT_EQ(replay.StepForward(), nullptr);
  EXPECT_EQ(replay.recSeq(), 1);
  EXPECT_EQ(replay.MarkerPoint(), 4);
  EXPECT_EQ(BoardText(replay), "...12...................");
}

TEST(RecordReplay, StepBackOverARemoval_RestoresTheStoneInTheLosersColour) {
  // The computer (colour 1) began, closes the mill 0-1-2 and removes the player's stone on 9.
  RecordReplay replay("o-p-0,m-p-9,o-p-1,m-p-10,o-p-2,o-r-9");
  // Run for its effect alone: the removal must be applied before it can be undone.
  BoardAtEnd(replay);
  ASSERT_EQ(replay.StepBack()->kind, ActionKind::kRemove);
  EXPECT_EQ(BoardText(replay), "111......22.............");
  EXPECT_EQ(replay.MarkerPoint(), 2);  // the stone that closed the mill
  // With the removal undone it is due again, so the turn is still the computer's.
  EXPECT_FALSE(replay.MeToAct());
}

}  // namespace
}  // namespace morris
