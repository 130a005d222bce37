/*
 * Checks what BoardQuestions answers about a step that is imagined and not made: a stone leaves a
 * from-point, lands on a to-point, and the question concerns the lines of one colour around either
 * of them or around a third point. Tables of positions run through ExpectAll, which calls the
 * question by member pointer on a new board for each row; the other tests call it directly. The
 * cases pin down which view a question reads, the board after the step or the stones where they
 * stand now, so neighbouring rows often differ by a single stone.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Computer/BoardQuestions.h"
#include "Computer/HypotheticalMoves.h"

namespace morris {
namespace {

// Board comments name the stones: "1 on 0 2, 2 on 9" is colour 1 on points 0 and 2 and colour 2
// on point 9; every other point is empty.

using MoveTest = bool (BoardQuestions::*)(int, int, byte) const;

struct MoveCase {
  const char* name;
  MoveTest test;
  int from;
  int to;
  // The colour whose lines are asked about, which need not be the mover's: in the row "both ends
  // reachable" the stone leaving 22 has colour 2 and the question is about colour 1.
  byte colour;
  bool expected;
  const char* board;
};

// Takes a half-open range, so tables of different lengths share one loop. EXPECT_EQ does not stop
// at a failed row: the rows after it still run, and the message gives the name, board and step of
// the one that failed.
void ExpectAll(const MoveCase* begin, const MoveCase* end) {
  for (const MoveCase* c = begin; c != end; ++c) {
    BoardFixture board(c->board);
    EXPECT_EQ((board.*c->test)(c->from, c->to, c->colour), c->expected)
        << c->name << ": " << c->board << " " << c->from << "->" << c->to;
  }
}

// The to-point's lines are judged with the mover gone from its from-point: 14 to 2 fills 0-1-2
// beside stones on 0 and 1, while 1 to 2 empties 1 and leaves the row open. The row "neighbours
// read now" differs, since the stone going from 9 to 1 still counts as the neighbour of 0. From
// and to need not be neighbours, as 22 to 1 shows.
TEST(HypotheticalMoves, ToPointTests_ReadTheBoardAfterTheMove) {
  // In "mill point behind" the stone arriving on 1 has 0 and 2 empty beside it, and 0 is the
  // missing point of 0-9-21, where 9 and 21 are held.
  const MoveCase cases[] = {
      {"closes the row", &BoardQuestions::Iftt_TwoEqualPBc, 14, 2, 2, true,
       "22............2........."},  // 2 on 0 1 14
      {"leaves its own line", &BoardQuestions::Iftt_TwoEqualPBc, 1, 2, 2, false,
       "22......................"},  // 2 on 0 1
      {"to-point taken", &BoardQuestions::Iftt_TwoEqualPBc, 14, 2, 2, false,
       "221...........2........."},  // 1 on 2, 2 on 0 1 14
      {"no stone to move", &BoardQuestions::Iftt_TwoEqualPBc, 14, 2, 2, false,
       "22......................"},  // 2 on 0 1
      {"one of two", &BoardQuestions::Iftt_OneEmptyOneEqualPBc, 9, 2, 1, true,
       "1........1.............."},  // 1 on 0 9
      {"the vacated point is empty", &BoardQuestions::Iftt_OneEmptyOneEqualPBc, 1, 2, 1, true,
       "11......................"},  // 1 on 0 1
      {"its own partner left", &BoardQuestions::Iftt_OneEmptyOneEqualPBc, 0, 2, 1, false,
       "1......................."},  // 1 on 0
      {"gap can be filled", &BoardQuestions::Iftt_OneEmptyOneEqualPBc__1AdjacentEqualPBc, 21, 2, 1,
       true, "1...1................1.."},  // 1 on 0 4 21
      {"the mover does not fill its own gap",
       &BoardQuestions::Iftt_OneEmptyOneEqualPBc__1AdjacentEqualPBc, 4, 2, 1, false,
       "1...1..................."},  // 1 on 0 4
      {"both ends reachable", &BoardQuestions::Iftt_TwoEmpty__AdjacentEqualPBc__AdjacentEqualPBc,
       22, 1, 1, true, ".........1....1.......2."},  // 1 on 9 14, 2 on 22
      {"one end reachable", &BoardQuestions::Iftt_TwoEmpty__AdjacentEqualPBc__AdjacentEqualPBc, 22,
       1, 1, false, ".........1............2."},  // 1 on 9, 2 on 22
      {"neighbours read now", &BoardQuestions::Iftt_TwoEmpty__AdjacentEqualPBc__AdjacentEqualPBc, 9,
       1, 1, true, ".........1....1........."},  // 1 on 9 14
      {"two empty, then one of two", &BoardQuestions::Iftt_TwoEmpty__OneEmptyOneEqualPBc, 22, 1, 1,
       true, ".....................12."},  // 1 on 21, 2 on 22
      {"the vacated point opens the column", &BoardQuestions::Iftt_TwoEmpty__OneEmptyOneEqualPBc, 9,
       1, 1, true, ".........2...........1.."},  // 1 on 21, 2 on 9
      {"column blocked", &BoardQuestions::Iftt_TwoEmpty__OneEmptyOneEqualPBc, 22, 1, 1, false,
       ".........2...........12."},  // 1 on 21, 2 on 9 22
      {"mill point behind", &BoardQuestions::Iftt_TwoEmptyExceptPFbi__TwoEqualPBc, 22, 1, 1, true,
       ".........1...........11."},  // 1 on 9 21 22
      {"a line through the from-point never counts",
       &BoardQuestions::Iftt_TwoEmptyExceptPFbi__TwoEqualPBc, 2, 1, 1, false,
       "..1......1...........1.."},  // 1 on 2 9 21
      {"nor a mill through it", &BoardQuestions::Iftt_TwoEmptyExceptPFbi__TwoEqualPBc, 21, 1, 1,
       false, ".........1...........1.."},  // 1 on 9 21
      {"block a mill point", &BoardQuestions::Iftt_TwoEqualPBc_AdjacentEqualPBc, 22, 2, 1, true,
       "11............1.......2."},  // 1 on 0 1 14, 2 on 22
      {"the stepping stone is not its own neighbour",
       &BoardQuestions::Iftt_TwoEqualPBc_AdjacentEqualPBc, 14, 2, 1, false,
       "11............1........."},  // 1 on 0 1 14
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

// Looks one point beyond the to-point. After 13 to 12 the next step could be to 8, which completes
// 6-7-8. With stones on 13 and 17 instead, 8 is the missing point of 8-12-17, but that line runs
// through the to-point and does not count.
TEST(HypotheticalMoves, NeighbourOfToPoint_ReadsTheCurrentBoardWhereTold) {
  // The mill rows step to 1, whose neighbour 4 stands in 3-4-5. A rival on 7 touches 4 and makes
  // the answer false even when it is the stone that moves away.
  const MoveCase cases[] = {
      {"step on to close", &BoardQuestions::Iftt_AdjacentEmpty__TwoEqualPBc, 13, 12, 2, true,
       "......22.....2.........."},  // 2 on 6 7 13
      {"line through the to-point skipped", &BoardQuestions::Iftt_AdjacentEmpty__TwoEqualPBc, 13,
       12, 2, false, "......1......2...2......"},  // 1 on 6, 2 on 13 17
      {"the stone on the from-point still counts", &BoardQuestions::Iftt_AdjacentEmpty__TwoEqualPBc,
       7, 12, 2, true, "......22................"},  // 2 on 6 7
      {"mill beside the to-point",
       &BoardQuestions::Iftt_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc, 22, 1, 1, true,
       "...111................2."},  // 1 on 3 4 5, 2 on 22
      {"the rival on the from-point is read where it stands",
       &BoardQuestions::Iftt_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc, 7, 1, 1, false,
       "...111.2................"},  // 1 on 3 4 5, 2 on 7
      {"a mill through the from-point is skipped",
       &BoardQuestions::Iftt_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc, 5, 1, 1, false,
       "...111.................."},  // 1 on 3 4 5
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

// Asks about the point left behind. Leaving 9 opens a gap between 0 and 21, and a stone of the
// colour on 10 can fill it, even the one that has just arrived there. The stones on 0 and 21 touch
// 9 as well, but they belong to the line and cannot be the filler.
TEST(HypotheticalMoves, FromPointTests_JudgeTheOpenedPoint) {
  // The near end is the line partner next to the vacated point. For 0 in 0-1-2 that is 1, so a
  // stone on 14, beside 2, does not help. From the middle point 1 both 0 and 2 are near ends, and
  // 14 is enough.
  const MoveCase cases[] = {
      {"opens the column", &BoardQuestions::Iftf_TwoEqualPBc, 9, 10, 1, true,
       "1........2...........1.."},  // 1 on 0 21, 2 on 9
      {"nothing to open", &BoardQuestions::Iftf_TwoEqualPBc, 9, 10, 1, false,
       "1........2.............."},  // 1 on 0, 2 on 9
      {"the arriving stone steps back", &BoardQuestions::Iftf_TwoEqualPBc_AdjacentEqualPBc, 9, 10,
       1, true, "1........1...........1.."},  // 1 on 0 9 21
      {"a rival arrives", &BoardQuestions::Iftf_TwoEqualPBc_AdjacentEqualPBc, 9, 10, 1, false,
       "1........2...........1.."},  // 1 on 0 21, 2 on 9
      {"a stone waits beside", &BoardQuestions::Iftf_TwoEqualPBc_AdjacentEqualPBc, 9, 5, 1, true,
       "1........21..........1.."},  // 1 on 0 10 21, 2 on 9
      {"near end surrounded by own",
       &BoardQuestions::Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc, 0, 9, 1,
       true, "211.1..................."},  // 1 on 1 2 4, 2 on 0
      {"near end beside a rival",
       &BoardQuestions::Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc, 0, 9, 1,
       false, "211.2..................."},  // 1 on 1 2, 2 on 0 4
      {"the far end does not count",
       &BoardQuestions::Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc, 0, 9, 1,
       false, "211...........1........."},  // 1 on 1 2 14, 2 on 0
      {"from the middle either end counts",
       &BoardQuestions::Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc, 1, 22, 1,
       true, "121...........1........."},  // 1 on 0 2 14, 2 on 1
      {"the arriving rival stands beside the near end",
       &BoardQuestions::Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc, 0, 4, 1,
       false, "211....................."},  // 1 on 1 2, 2 on 0
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

// Stones are found where they stand now, but their free neighbours are read after the step. In the
// first row the stone on 0 has 1 taken and loses 9 to the arriving stone. When the stone on 1
// leaves for 4 instead, 1 becomes free and the blockade fails. A colour without stones counts as
// blockaded, so true does not prove that a stone was shut in.
TEST(HypotheticalMoves, Blockade_CountsStonesWhereTheyStandNow) {
  const MoveCase cases[] = {
      {"both neighbours of 0 taken", &BoardQuestions::Ift_AllAnywhereEqualPBc__NoAdjacentEmpty, 10,
       9, 1, true, "12........2............."},  // 1 on 0, 2 on 1 10
      {"another stone can still step", &BoardQuestions::Ift_AllAnywhereEqualPBc__NoAdjacentEmpty,
       10, 9, 1, false, "12........2...........1."},  // 1 on 0 22, 2 on 1 10
      {"no stone of the colour", &BoardQuestions::Ift_AllAnywhereEqualPBc__NoAdjacentEmpty, 1, 2, 1,
       true, ".2......................"},  // 2 on 1
      {"the mover is judged on its from-point",
       &BoardQuestions::Ift_AllAnywhereEqualPBc__NoAdjacentEmpty, 0, 9, 1, true,
       "12......................"},  // 1 on 0, 2 on 1
      {"the vacated point is free", &BoardQuestions::Ift_AllAnywhereEqualPBc__NoAdjacentEmpty, 1, 4,
       1, false, "12.......2.............."},  // 1 on 0, 2 on 1 9
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

TEST(HypotheticalMoves, TwoEmptyTwice_FollowsTheOtherLineOfAPartner) {
  // Once 3 is vacated it counts as empty, so the row 3-4-5 is as open around 4 as the column
  // 1-4-7.
  BoardFixture open("...2....................");  // 2 on 3
  EXPECT_TRUE(open.Iftt_TwoEmpty__TwoEmpty(3, 4));
  // One stone spoils the other line of each partner of 4: 10 for 3, 13 for 5, 0 for 1 and 6 for 7.
  BoardFixture closed("1..2..1...1..1..........");  // 1 on 0 6 10 13, 2 on 3
  EXPECT_FALSE(closed.Iftt_TwoEmpty__TwoEmpty(3, 4));
  EXPECT_FALSE(open.Iftt_TwoEmpty__TwoEmpty(4, 5));  // no stone on 4
}

TEST(HypotheticalMoves, GivenPointTests_ReadTheViewTheirCallersNeed) {
  // The first three arguments are the point asked about, the from-point and the to-point; the
  // vector names neighbours to leave out.
  BoardFixture board("2...1.............1.....");  // 1 on 4 18, 2 on 0
  // The moving stone still stands on its from-point here, and arrives as well.
  EXPECT_FALSE(board.Iftb_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(
      1, 0, 22, std::vector{2}, 1));
  // With 0 left out the rival is no longer seen, and 4 remains as the neighbour of colour 1.
  EXPECT_TRUE(board.Iftb_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(
      1, 0, 22, std::vector{0, 2}, 1));
  // The rival lands on 2, which is beside 1 and not left out this time.
  EXPECT_FALSE(board.Iftb_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(
      1, 0, 2, std::vector{0}, 1));
  // Here the board after the move counts: 4 is vacated.
  EXPECT_FALSE(board.Iftb_AdjacentEqualPBcExceptPArr(1, 4, 22, {}, 1));
  // The stone that left 4 is beside 1 again, because 2 is a neighbour of 1 and 22 is not.
  EXPECT_TRUE(board.Iftb_AdjacentEqualPBcExceptPArr(1, 4, 2, {}, 1));
  // The row 3-4-5 is empty once 4 is vacated. With 0 as the from-point 4 keeps its stone, and 18
  // blocks the column 3-10-18 in both calls.
  EXPECT_TRUE(board.Iftb_TwoEmptyExceptPTbi(3, 4, 22));
  EXPECT_FALSE(board.Iftb_TwoEmptyExceptPTbi(3, 0, 22));

  // Both boards ask about 3, whose lines are 3-4-5 and 3-10-18.
  BoardFixture pair("....11..................");                        // 1 on 4 5
  EXPECT_TRUE(pair.Iftb_OneEmptyOneEqualPBcExceptPTbi(3, 5, 22, 1));    // 5 leaves the row
  BoardFixture single(".........1..............");                      // 1 on 9
  EXPECT_FALSE(single.Iftb_OneEmptyOneEqualPBcExceptPTbi(3, 9, 5, 1));  // the row holds 5
}

struct StoneCase {
  int point;
  bool expected;
  const char* board;
};

// No colour is passed, because it is taken from the stone on the point. From 9 the way to a mill
// is the step to 10, which completes 3-10-18. With stones on 9 and 11, 10 is the gap of 9-10-11,
// but stepping into it empties 9.
TEST(HypotheticalMoves, StoneStepsToCloseMill_UsesTheColourOfTheStone) {
  const StoneCase cases[] = {
      {9, true, "...1.....1........1....."},   // 1 on 3 9 18
      {9, false, "...1.....2........1....."},  // 1 on 3 18, 2 on 9
      {9, false, "...1..............1....."},  // no stone on 9
      {9, false, ".........1.1............"},  // 9 leaves the row it would close
      {9, true, "...2.....2........2....."},   // 2 on 3 9 18
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(board.IsNotEmpty_AdjacentEmpty__TwoEqualPBc(c.point), c.expected) << c.board;
  }
}

}  // namespace
}  // namespace morris
