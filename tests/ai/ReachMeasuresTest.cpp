#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Computer/BoardQuestions.h"
#include "Computer/ReachMeasures.h"

namespace morris {
namespace {

// Board comments name the stones: "1 on 0 2, 2 on 9" is colour 1 on points 0 and 2 and colour 2
// on point 9; every other point is empty.

struct DistanceCase {
  int point;
  std::vector<int> except;
  byte colour;
  int expected;
  const char* board;
};

TEST(ReachMeasures, Distance_LeavesOutThePairOnlyOnTheFirstStep) {
  const DistanceCase cases[] = {
      {0, {1, 2}, 1, 0, "........................"},   // empty board
      {0, {1, 2}, 1, 0, ".1......................"},   // 1 on 1
      {0, {9, 21}, 1, 1, ".1......................"},  // 1 on 1
      {4,
       {3, 5},
       1,
       1,
       "1......1................"},  // a neighbour beats the two-step stone seen first
      {4, {3, 5}, 1, 1, ".1....1................."},  // and the two-step stone seen after it
      {0, {1, 2}, 1, 1, ".........1.............."},  // 1 on 9
      {3, {4, 5}, 1, 2, ".........2........1....."},  // 1 on 18, 2 on 9
      {0,
       {9, 21},
       1,
       2,
       "1......................."},  // the point's own stone, seen from neighbour 1
      {0, {9, 21}, 1, 0, ".2..1..................."},  // a rival stone is no way through
      {0, {1, 2}, 1, 1, "....1....1.............."},   // 1 on 4 9
      {1, {0, 2}, 1, 1, "....1....1.............."},   // 1 on 4 9
      {2, {0, 1}, 1, 0, "....1....1.............."},   // 1 on 4 9
      {2, {0, 1}, 1, 1, "....1....1....1........."},   // 1 on 4 9 14
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(board.GetDistanceTillEqualPBcExceptPArr(c.point, c.except, c.colour), c.expected)
        << c.board << " @" << c.point;
  }
}

struct MovedDistanceCase {
  int point;
  int from;
  int to;
  std::vector<int> except;
  byte colour;
  int expected;
  const char* board;
};

TEST(ReachMeasures, MovedDistance_ReadsTheBoardAfterTheMove) {
  const MovedDistanceCase cases[] = {
      {0, 9, 10, {1, 2}, 1, 2, ".........1.............."},  // 1 on 9
      {3, 9, 10, {4, 5}, 1, 0, ".........2........1....."},  // the arriving rival closes the way
                                                             // through 10
      {3, 9, 10, {4, 5}, 2, 1, ".........2........1....."},  // 1 on 18, 2 on 9
      {0, 1, 10, {1, 2}, 1, 0, ".........1.............."},  // no stone on the from-point
      {0, 9, 10, {1, 2}, 1, 0, ".........11............."},  // to-point taken
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(
        board.GetDistanceTillEqualPBcItfbExceptPArr(c.point, c.from, c.to, c.except, c.colour),
        c.expected)
        << c.board << " @" << c.point << " " << c.from << "->" << c.to;
  }
}

struct CloserCase {
  int point;
  byte colour;
  bool atMeTurn;
  bool atOpponentTurn;
  const char* board;
};

TEST(ReachMeasures, CloserTests_WeighTiesAndTotalsByTurn) {
  const CloserCase cases[] = {
      {0, 1, true, true, "....1....1.............."},  // 1 on 4 9
      {0, 1, false, false,
       "....1....1....1........."},  // colour 1 alone reaches the second partner
      {0, 1, false, false, "1...1....1.............."},  // the point is taken
      {0, 1, true, true, ".11......1.............."},    // a line of two needs only the point
      {4, 1, true, false, ".1.....2..1............."},   // a tie at the point
      {4, 1, false, false, ".1.....2.1.2............"},  // 1 + 2 steps against 1 + 2
      {4, 1, true, false, ".1....2..1.2............"},   // 1 + 2 steps against 2 + 2
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(
        board.IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtMeTurn(c.point, c.colour),
        c.atMeTurn)
        << c.board;
    EXPECT_EQ(board.IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtOpponentTurn(c.point,
                                                                                        c.colour),
              c.atOpponentTurn)
        << c.board;
  }
}

TEST(ReachMeasures, CloserTests_EmptyBoard_NothingIsInReach) {
  BoardFixture board("........................");  // empty board
  for (int p = 0; p < kPointCount; ++p) {
    for (byte colour : {1, 2}) {
      EXPECT_FALSE(board.IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtMeTurn(p, colour));
      EXPECT_FALSE(
          board.IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtOpponentTurn(p, colour));
      EXPECT_EQ(board.GetDistanceTillEqualPBcExceptPArr(p, board.lineIndexLtLt[0][p], colour), 0);
    }
  }
  EXPECT_FALSE(board.Is_AnywhereEmpty_TwoEqualPBc(1));
  EXPECT_FALSE(board.Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(1));
}

TEST(ReachMeasures, CloserChoice_TiesCountForColourOneOnly) {
  // On these boards only the at-me-turn test holds, for colour 1 and colour 2 alike.
  BoardFixture one(".1.....2..1.............");  // 1 on 1 10, 2 on 7
  EXPECT_TRUE(one.Is_CloserEqualPBcThanNotEqualPBcForThreeEqualPBc(4, 1));
  BoardFixture two(".2.....1..2.............");  // 1 on 7, 2 on 1 10
  EXPECT_TRUE(two.IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtMeTurn(4, 2));
  EXPECT_FALSE(two.Is_CloserEqualPBcThanNotEqualPBcForThreeEqualPBc(4, 2));
}

struct MoveCase {
  int from;
  int to;
  bool expected;  // for colour 1
  const char* board;
};

TEST(ReachMeasures, MovedCloser_NeedsTheColourAtLeastAsNearAsTheRival) {
  // The stone of colour 2 on 1 leaves; 4 lies on the row 3-4-5.
  const MoveCase cases[] = {
      {1, 22, true, ".2.1.1.1................"},   // one step against none
      {1, 22, false, ".2.1.1.................."},  // colour 1 out of reach
      {1, 22, true, "12.1.12................."},   // two steps each
      {1, 22, false, "12.1.1.2................"},  // the rival is nearer
      {1, 4, false, ".2.1.1.1................"},   // the to-point is no candidate
      {1, 22, false, "...1.1.1................"},  // no stone to move
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(
        board.Iftf_AdjacentEmpty__TwoEqualPBcAndCloserEqualPBcThanNotEqualPBc(c.from, c.to, 1),
        c.expected)
        << c.board << " " << c.from << "->" << c.to;
  }
}

TEST(ReachMeasures, ReachTests_FindAnEmptyMillPoint) {
  BoardFixture pair(".11.....................");  // 1 on 1 2
  EXPECT_TRUE(pair.Is_AnywhereEmpty_TwoEqualPBc(1));
  EXPECT_FALSE(pair.Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(1));
  EXPECT_FALSE(pair.Is_AnywhereEmpty_TwoEqualPBc(2));
  BoardFixture stepper(".11......1..............");  // 1 on 1 2 9
  EXPECT_TRUE(stepper.Is_AnywhereEmpty_TwoEqualPBc(1));
  EXPECT_TRUE(stepper.Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(1));
  BoardFixture full("111.....................");  // 1 on 0 1 2
  EXPECT_FALSE(full.Is_AnywhereEmpty_TwoEqualPBc(1));
}

}  // namespace
}  // namespace morris
