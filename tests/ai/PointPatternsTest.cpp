/*
 * Checks the questions the board answers about one point: which colours stand beside it, how its
 * two lines are filled, and what lies further along the lines of its partners. Boards are
 * 24-character strings whose index is the point number, and a fixture built from one answers
 * through BoardQuestions member functions. Most tests walk a table of cases, with a new fixture
 * for each board, so no stones carry over between cases. Later tests cover the forms that leave a
 * line out, take a pair from the caller, or append points to the caller's list, where the order of
 * the result counts too.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "BoardFixture.h"
#include "Computer/BoardQuestions.h"
#include "Computer/PointPatterns.h"

namespace morris {
namespace {

// Board comments name the stones: "1 on 0 2, 2 on 9" is colour 1 on points 0 and 2 and colour 2
// on point 9; every other point is empty.

using ColourTest = bool (BoardQuestions::*)(int, byte) const;
using ListBuild = void (BoardQuestions::*)(int, byte, std::vector<int>&) const;

struct NeighbourCase {
  // Neighbours listed here are ignored by the tests that take a list, whatever stands on them.
  std::vector<int> except;
  byte colour;
  bool someEqual;
  bool someNotEqual;
  // Needs at least one neighbour of the colour and no rival among those left in; empty neighbours
  // are allowed.
  bool equalAndNoNotEqual;
  // Stricter than the field above: an empty neighbour makes it false, and so does having no
  // neighbour left in.
  bool allEqual;
  const char* board;
};

// The four tests share one table because they differ only in how they treat rivals, empty points
// and ignored neighbours. With 1 on 1 3 5 and 2 on 7, leaving out 7 removes the only rival, so
// "all equal" turns from false to true.
TEST(PointPatterns, NeighbourTests_JudgeOnlyNeighboursLeftIn) {
  // Point 4, whose neighbours are 1, 3, 5 and 7.
  const NeighbourCase cases[] = {
      {{}, 1, false, false, false, false, "........................"},  // empty board
      {{}, 1, true, false, true, true, ".1.1.1.1................"},     // 1 on 1 3 5 7
      {{}, 1, true, true, false, false, ".1.1.1.2................"},    // 1 on 1 3 5, 2 on 7
      {{7}, 1, true, false, true, true, ".1.1.1.2................"},    // 1 on 1 3 5, 2 on 7
      {{}, 1, true, false, true, false, ".1.1...................."},    // empty neighbours do not
                                                                        // spoil "only"
      {{1, 3, 5, 7}, 1, false, false, false, false, ".1.1.1.1................"},  // nothing left in
      {{}, 0, false, true, false, false, ".2.2.2.2................"},  // no point holds colour 0
      {{}, 2, true, false, true, true, ".2.212.2................"},  // the stone on 4 is not looked
                                                                     // at
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    // The expectations below print no board of their own, so the trace tells which case failed.
    SCOPED_TRACE(c.board);
    EXPECT_EQ(board.Is_AdjacentEqualPBcExceptPArr(4, c.except, c.colour), c.someEqual);
    EXPECT_EQ(board.Is_AdjacentNotEqualPBcExceptPArr(4, c.except, c.colour), c.someNotEqual);
    EXPECT_EQ(
        board.Is_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(4, c.except, c.colour),
        c.equalAndNoNotEqual);
    EXPECT_EQ(board.Is_AllAdjacentEqualPBcExceptPArr(4, c.except, c.colour), c.allEqual);
    // The plain form takes no list of exceptions, so its answer is comparable only when nothing is
    // left out.
    if (c.except.empty()) {
      EXPECT_EQ(board.Is_AdjacentEqualPBc(4, c.colour), c.someEqual);
    }
  }
}

struct PointCase {
  int point;
  bool expected;
  const char* board;
};

// A neighbour counts when it holds the colour and both its partners on a line do too, so a stone
// could step to the point and back. For point 1 with 1 on 3 4 5, neighbour 4 has partners 3 and 5.
// A rival on 7 touches 4 and spoils this, while one on point 1 does not.
TEST(PointPatterns, NeighbourInMill_NeedsMillAwayFromPointAndNoRivalBesideIt) {
  const PointCase cases[] = {
      {1, true, "...111.................."},   // 1 on 3 4 5
      {1, false, "...111.2................"},  // a rival next to 4 could block the way back
      {1, true, ".2.111.................."},   // the point itself is left out of the rival check
      {1, false, "....1..1................"},  // the only mill of 4 would use point 1
      {7, true, "...111.................."},   // 1 on 3 4 5
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(board.Is_AdjacentEqualPBc__TwoEqualPBc__NoNotEqualPBc(c.point, 1), c.expected)
        << c.board << " @" << c.point;
    // Both forms are held to the same answers on every row of the table, so a change to one must
    // keep them in step here.
    EXPECT_EQ(board.Is_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(c.point, 1), c.expected)
        << c.board << " @" << c.point;
  }
}

// One row for a yes-or-no question; keeping the member function in the row lets questions with the
// same signature share a single loop.
struct PatternCase {
  const char* name;
  ColourTest test;
  int point;
  bool expected;  // for colour 1
  const char* board;
};

// The longer patterns start at the empty partners of the point and look along the other line of
// each. From 0 with 1 on 11, partners 9 and 21 are empty, and 9 leads to 10, empty, and 11, own.
// With 1 on 18 it takes one step more: 9 leads to the empty pair 10 and 11, then 10 leads to 3,
// empty, and 18, own. A rival on 11 breaks that middle pair. The last two cases show that row and
// column are not interchangeable in the mixed pattern.
TEST(PointPatterns, LineTests_FollowPartnersOutward) {
  const PatternCase cases[] = {
      {"TwoEqual", &BoardQuestions::Is_TwoEqualPBc, 0, true,
       ".11....................."},  // 1 on 1 2
      {"TwoEqual with a stone on the point", &BoardQuestions::Is_TwoEqualPBc, 0, true,
       "111....................."},  // 1 on 0 1 2
      {"TwoEqual vertical", &BoardQuestions::Is_TwoEqualPBc, 0, true,
       ".........1...........1.."},  // 1 on 9 21
      {"TwoEqual mixed", &BoardQuestions::Is_TwoEqualPBc, 0, false,
       ".12....................."},  // 1 on 1, 2 on 2
      {"TwoEqual_Adjacent only on the line", &BoardQuestions::Is_TwoEqualPBc_AdjacentEqualPBc, 0,
       false, ".11....................."},  // 1 on 1 2
      {"TwoEqual_Adjacent", &BoardQuestions::Is_TwoEqualPBc_AdjacentEqualPBc, 0, true,
       ".11......1.............."},  // 1 on 1 2 9
      {"TwoEqual_Adjacent rival", &BoardQuestions::Is_TwoEqualPBc_AdjacentEqualPBc, 0, false,
       ".11......2.............."},  // 1 on 1 2, 2 on 9
      {"TwoEqual_Adjacent vertical", &BoardQuestions::Is_TwoEqualPBc_AdjacentEqualPBc, 0, true,
       ".1.......1...........1.."},  // 1 on 1 9 21
      {"OneEmptyOneEqual", &BoardQuestions::Is_OneEmptyOneEqualPBc, 0, true,
       "..1....................."},  // 1 on 2
      {"OneEmptyOneEqual vertical", &BoardQuestions::Is_OneEmptyOneEqualPBc, 0, true,
       ".....................1.."},  // 1 on 21
      {"OneEmptyOneEqual blocked", &BoardQuestions::Is_OneEmptyOneEqualPBc, 0, false,
       ".21....................."},  // 1 on 2, 2 on 1
      {"OneEmptyOneEqual rival", &BoardQuestions::Is_OneEmptyOneEqualPBc, 0, false,
       "..2....................."},  // 2 on 2
      {"OneEmptyOneEqual_Adjacent_NoRival",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc, 4, true,
       ".1...1.................."},  // 1 on 1 5
      {"OneEmptyOneEqual_Adjacent_NoRival with rival",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc, 4, false,
       ".1...1.2................"},  // 1 on 1 5, 2 on 7
      {"OneEmptyOneEqual_Adjacent_NoRival alone",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc, 4, false,
       ".....1.................."},  // 1 on 5
      {"OneEmptyOneEqual_TwoEmpty",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0, true,
       "..1........1............"},  // 1 on 2 11
      {"OneEmptyOneEqual_TwoEmpty lines swapped",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0, true,
       "....1................1.."},  // 1 on 4 21
      {"OneEmptyOneEqual_TwoEmpty nothing beyond",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0, false,
       "..1....................."},  // 1 on 2
      {"OneEmptyOneEqual_TwoEmpty other line taken",
       &BoardQuestions::Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0, false,
       "..1........1.........2.."},  // 1 on 2 11, 2 on 21
      {"TwoEmpty__OneEmptyOneEqual", &BoardQuestions::Is_TwoEmpty__OneEmptyOneEqualPBc, 0, true,
       "...........1............"},  // 1 on 11
      {"TwoEmpty__OneEmptyOneEqual rival", &BoardQuestions::Is_TwoEmpty__OneEmptyOneEqualPBc, 0,
       false, "...........2............"},  // 2 on 11
      {"both lines",
       &BoardQuestions::Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0, true,
       ".......1...1............"},  // 1 on 7 11
      {"both lines, one missing",
       &BoardQuestions::Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0, false,
       "...........1............"},  // 1 on 11
      {"three steps out", &BoardQuestions::Is_TwoEmpty__TwoEmpty___OneEmptyOneEqualPBc, 0, true,
       "..................1....."},  // 1 on 18
      {"three steps out, way blocked", &BoardQuestions::Is_TwoEmpty__TwoEmpty___OneEmptyOneEqualPBc,
       0, false, "...........2......1....."},  // 1 on 18, 2 on 11
      {"row first, column second",
       &BoardQuestions::
           Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc,
       0, true, ".......1..........2....."},  // 1 on 7, 2 on 18
      {"same pattern with the lines exchanged",
       &BoardQuestions::
           Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc,
       0, false, ".....2.....1............"},  // 1 on 11, 2 on 5
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    // The parentheses around the member access are required, since a call binds tighter than the
    // .* operator.
    EXPECT_EQ((board.*c.test)(c.point, 1), c.expected) << c.name << ": " << c.board;
  }
}

// A point that shares no line with p must change nothing, so the sweep compares both forms for
// such pairs on three boards. The single checks after it cover what happens when a line really is
// left out.
TEST(PointPatterns, ExceptPTbi_LeavesOutOnlyTheLineThroughPTbi) {
  for (const char* text :
       {"..1.....................", "..1........1.........2..",
        "....11......21......2..."}) {  // 1 on 2; 1 on 2 11, 2 on 21; 1 on 4 5 13, 2 on 12 20
    BoardFixture board(text);
    for (int p = 0; p < kPointCount; ++p) {
      for (int t = 0; t < kPointCount; ++t) {
        // The first index picks one of the two lines of p, and the entry holds its partners on
        // that line.
        const bool partner =
            Includes(board.lineIndexLtLt[0][p], t) || Includes(board.lineIndexLtLt[1][p], t);
        // Partners are skipped because the answers may differ there: with 1 on 2, point 0 has a
        // half-filled row, but leaving out the line through 1 removes it.
        if (!partner) {
          EXPECT_EQ(board.Is_OneEmptyOneEqualPBcExceptPTbi(p, t, 1),
                    board.Is_OneEmptyOneEqualPBc(p, 1))
              << text << " @" << p << " except " << t;
        }
      }
    }
  }
  BoardFixture board("..1.....................");  // 1 on 2
  // Partner 1 takes out the row 0-1-2 with its stone on 2; partner 21 takes out the empty column
  // instead and leaves the row to be found.
  EXPECT_FALSE(board.Is_OneEmptyOneEqualPBcExceptPTbi(0, 1, 1));
  EXPECT_TRUE(board.Is_OneEmptyOneEqualPBcExceptPTbi(0, 21, 1));
  // Seen from colour 2, the stone of colour 1 on 2 is the rival; seen from colour 1, in the last
  // check, it is not.
  EXPECT_TRUE(board.Is_OneEmptyOneNotEqualPBcExceptPTbi(0, 21, 2));
  EXPECT_FALSE(board.Is_OneEmptyOneNotEqualPBcExceptPTbi(0, 2, 2));
  EXPECT_FALSE(board.Is_OneEmptyOneNotEqualPBcExceptPTbi(0, 21, 1));
}

// The caller names the pair that must be empty, and the search goes on from those points. Through
// 9 it reaches 10, empty, and 11, own, while 1 and 2 lead to no stone.
TEST(PointPatterns, InPArr_JudgesTheGivenPairInsteadOfALine) {
  BoardFixture board("...........1............");  // 1 on 11
  EXPECT_TRUE(board.Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(0, std::vector{9, 21}, 1));
  EXPECT_FALSE(board.Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(0, std::vector{1, 2}, 1));
  BoardFixture rival("..................2.....");  // 2 on 18
  // Here the way runs from 9 over the empty 10 and 11, then from 10 to 3, empty, and 18, a rival
  // only when asked for colour 1.
  EXPECT_TRUE(rival.Is_TwoEmptyInPArr__TwoEmpty___OneEmptyOneNotEqualPBc(0, std::vector{9, 21}, 1));
  EXPECT_FALSE(
      rival.Is_TwoEmptyInPArr__TwoEmpty___OneEmptyOneNotEqualPBc(0, std::vector{9, 21}, 2));
}

struct ListCase {
  const char* name;
  ListBuild build;
  int point;
  // What the caller's list already holds; these points must stay in front and keep their order.
  std::vector<int> before;
  std::vector<int> after;
  const char* board;
};

constexpr ListBuild kBuildA =
    &BoardQuestions::
        Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt;
constexpr ListBuild kBuildB =
    &BoardQuestions::
        Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc;

TEST(PointPatterns, ListForms_AppendInLineOrderWithoutRepeats) {
  const ListCase cases[] = {
      {"Set1",
       &BoardQuestions::Is_OneEmptyOneEqualPBcSet1ToPLt,
       0,
       {},
       {1, 9},
       "..1..................1.."},  // 1 on 2 21
      {"Set1 after the caller's points",
       &BoardQuestions::Is_OneEmptyOneEqualPBcSet1ToPLt,
       0,
       {9, 5},
       {9, 5, 1},
       "..1..................1.."},                                       // 1 on 2 21
      {"A", kBuildA, 0, {}, {9, 21, 10, 1}, "..1........1............"},  // 1 on 2 11
      {"A, both partners lead on",
       kBuildA,
       4,
       {},
       {3, 5, 1, 7},
       "..................1.1..."},  // 1 on 18 20
      {"A goes on to line 1", kBuildA, 4, {}, {3, 5, 1, 7, 2}, "1......................."},  // 1 on
                                                                                             // 0
      {"A, line 0 taken", kBuildA, 4, {}, {1, 7, 2}, "1..2...................."},  // 1 on 0, 2 on 3
      {"B", kBuildB, 4, {}, {3, 5, 10, 1, 7, 2}, "1.................1....."},      // 1 on 0 18
      {"B after the caller's points",
       kBuildB,
       4,
       {10, 3},
       {10, 3, 5, 1, 7, 2},
       "1.................1....."},  // 1 on 0 18
      {"B, both partners lead on",
       kBuildB,
       4,
       {},
       {3, 5, 1, 7},
       "..................1.1..."},  // 1 on 18 20
      {"B stops when line 0 leads nowhere",
       kBuildB,
       4,
       {},
       {3, 5},
       "1......................."},                                                      // 1 on 0
      {"B stops when line 0 is taken", kBuildB, 4, {}, {}, "1..2...................."},  // 1 on 0,
                                                                                         // 2 on 3
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    // The case is const, so the call appends to a copy of its starting list.
    std::vector<int> list = c.before;
    (board.*c.build)(c.point, 1, list);
    EXPECT_EQ(list, c.after) << c.name << ": " << c.board;
  }
  BoardFixture board("..1..................1..");  // 1 on 2 21
  std::vector<int> list;
  // Leaving out the line through 2 drops the gap on 1, so only 9, the gap beside 21, is added.
  board.Is_OneEmptyOneEqualPBcExceptPTbiSet1ToPLt(0, 2, 1, list);
  EXPECT_EQ(list, std::vector<int>{9});
}

TEST(PointPatterns, CountsAndLists_ReadTheWholeBoard) {
  BoardFixture empty("........................");  // empty board
  std::vector<int> all(kPointCount);
  std::iota(all.begin(), all.end(), 0);
  // The list runs in rising point order, which the front and back checks further down rely on.
  EXPECT_EQ(empty.Get_AnywhereEmptyIndexList(), all);
  EXPECT_EQ(empty.Get_AdjacentEmptyIndexList(4), (std::vector<int>{1, 3, 5, 7}));

  BoardFixture board(".1.1...2...............1");  // 1 on 1 3 23, 2 on 7
  EXPECT_EQ(board.Get_AdjacentEmptyIndexList(4), std::vector<int>{5});
  EXPECT_EQ(board.Get_AnywhereEqualPBcCount(1), 3);
  EXPECT_EQ(board.Get_AnywhereEqualPBcCount(2), 1);
  // Colour 0 counts no stones, although 20 points of this board are empty.
  EXPECT_EQ(board.Get_AnywhereEqualPBcCount(0), 0);
  const auto empties = board.Get_AnywhereEmptyIndexList();
  // Four stones on 24 points leave 20; the last empty one is 22 because 23 is taken.
  EXPECT_EQ(empties.size(), 20u);
  EXPECT_EQ(empties.front(), 0);
  EXPECT_EQ(empties.back(), 22);
}

}  // namespace
}  // namespace morris
