/*
 * Checks the BoardQuestions forms that judge a single point without a step: some read the colour
 * from the stone on it, some take a colour and want the point empty, and some append the points of
 * matching lines to the caller's list. The first two groups start from a board on which the form
 * holds, then change just the stone on the point through WithStone and expect the answer to turn
 * false. The list forms are compared element by element, so the order of appending is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Computer/BoardQuestions.h"
#include "Computer/OccupancyForms.h"

namespace morris {
namespace {

// Board comments name the stones: "1 on 0 2, 2 on 9" is colour 1 on points 0 and 2 and colour 2
// on point 9; every other point is empty.

std::string WithStone(std::string board, int point, char stone) {
  // The string is a copy, so the board in the table stays as it was for the next variant. The
  // index is not checked and must be a point of the board.
  board[point] = stone;
  return board;
}

struct StoneFormCase {
  const char* name;
  // Takes no colour, unlike the pointer in EmptyFormCase: the form has to find it on the point.
  bool (BoardQuestions::*test)(int) const;
  int point;
  const char* board;  // the stone on `point` has colour 1 and the form holds
};

// Each row is asked three times: with its own stone, with a rival in the same place and with the
// point empty. The surroundings stay the same, so a form that ignored the stone on the point would
// fail one of the last two.
TEST(OccupancyForms, StoneForms_AskInTheColourOfTheStone) {
  // The longest path is "three steps out": from 0 the column 9, 21 is empty, from 9 the row 10, 11
  // is empty, and from 10 the column holds 3 empty and 18 in the colour.
  const StoneFormCase cases[] = {
      {"in a mill", &BoardQuestions::IsNotEmpty_TwoEqualBc, 0,
       "111....................."},  // 1 on 0 1 2
      {"mill and own neighbour", &BoardQuestions::IsNotEmpty_TwoEqualBc_AdjacentEqualBc, 0,
       "111......1.............."},  // 1 on 0 1 2 9
      {"one of two", &BoardQuestions::IsNotEmpty_OneEmptyOneEqualBc, 0,
       "1.1....................."},  // 1 on 0 2
      {"two empty, then one of two", &BoardQuestions::IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc, 0,
       "1..........1............"},  // 1 on 0 11
      {"three steps out", &BoardQuestions::IsNotEmpty_TwoEmpty__TwoEmpty___OneEmptyOneEqualBc, 0,
       "1.................1....."},  // 1 on 0 18
      {"both lines",
       &BoardQuestions::IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc_TwoEmpty__OneEmptyOneEqualBc, 0,
       "1......1...1............"},  // 1 on 0 7 11
      {"neighbour in a mill", &BoardQuestions::IsNotEmpty_AdjacentEqualBc__TwoEqualBc__NoNotEqualBc,
       1, ".1.111.................."},  // 1 on 1 3 4 5
      {"gap can be filled", &BoardQuestions::IsNotEmpty_OneEmptyOneEqualPBc__1AdjacentEqualPBc, 0,
       "1.1.1..................."},  // 1 on 0 2 4
      {"rival neighbour in its mill", &BoardQuestions::IsNotEmpty_AdjacentNotEqualBc__TwoNotEqualBc,
       4, "222.1..................."},  // 1 on 4, 2 on 0 1 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(c.board);
    EXPECT_TRUE((board.*c.test)(c.point)) << c.board;
    board.Set(WithStone(c.board, c.point, '2'));
    EXPECT_FALSE((board.*c.test)(c.point)) << "stone of the other colour";
    board.Set(WithStone(c.board, c.point, '.'));
    EXPECT_FALSE((board.*c.test)(c.point)) << "no stone";
  }
}

// The gap in 0-1-2 is 1, and its neighbour off the row is 4. The stones on 0 and 2 touch the gap
// too, but moving either would undo the line, so without a stone of the colour on 4 the form
// fails.
TEST(OccupancyForms, OneOfTwo_GapFilledOnlyFromOffTheLine) {
  BoardFixture alone("1.1.....................");  // 1 on 0 2
  EXPECT_FALSE(alone.IsNotEmpty_OneEmptyOneEqualPBc__1AdjacentEqualPBc(0));
  BoardFixture rivalBeside("1.1.2...................");  // 1 on 0 2, 2 on 4
  EXPECT_FALSE(rivalBeside.IsNotEmpty_OneEmptyOneEqualPBc__1AdjacentEqualPBc(0));
  BoardFixture sharedLine(".2..1..2................");  // 1 and 7 share the column with 4
  // The rivals on 1 and 7 both touch 4, yet neither has a mill: their shared column contains 4
  // itself, and their rows hold no other stone.
  EXPECT_FALSE(sharedLine.IsNotEmpty_AdjacentNotEqualBc__TwoNotEqualBc(4));
}

struct EmptyFormCase {
  const char* name;
  bool (BoardQuestions::*test)(int, byte) const;
  int point;
  const char* board;  // `point` is empty and the form holds for colour 1
};

// The colour is an argument here, since an empty point has none. A stone of either colour on the
// point must turn the answer false, including the asked colour, which would otherwise fit the
// line.
TEST(OccupancyForms, EmptyForms_HoldOnlyOnAnEmptyPoint) {
  // In "row and column patterns" the row from 0 is empty and 1 leads to 4 empty and 7 in colour 1,
  // while the column is empty and leads over 9 and 10 to 3 empty and 18 in the other colour.
  const EmptyFormCase cases[] = {
      {"mill point", &BoardQuestions::IsEmpty_TwoEqualPBc, 0,
       ".11....................."},  // 1 on 1 2
      {"mill point with a stepper", &BoardQuestions::IsEmpty_TwoEqualPBc_AdjacentEqualPBc, 0,
       ".11......1.............."},  // 1 on 1 2 9
      {"one of two", &BoardQuestions::IsEmpty_OneEmptyOneEqualPBc, 0,
       "..1....................."},  // 1 on 2
      {"one of two, own neighbours only",
       &BoardQuestions::IsEmpty_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc, 4,
       ".1...1.................."},  // 1 on 1 5
      {"one of two and two empty",
       &BoardQuestions::IsEmpty_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0,
       "..1........1............"},  // 1 on 2 11
      {"both lines two empty",
       &BoardQuestions::IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc, 0,
       ".......1...1............"},  // 1 on 7 11
      {"row and column patterns",
       &BoardQuestions::
           IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc,
       0, ".......1..........2....."},  // 1 on 7, 2 on 18
      {"neighbour in a mill",
       &BoardQuestions::IsEmpty_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc, 1,
       "...111.................."},  // 1 on 3 4 5
      {"sealed line", &BoardQuestions::IsEmpty_Empty__TwoEqualPBc, 0,
       "..1.1..................."},  // 1 on 2 4
      {"sealed or two equal", &BoardQuestions::IsEmpty_EmptyOrEqualPBc__1TwoEqualPBc_TwoEqualPBc, 0,
       ".11......1.............."},  // 1 on 1 2 9
      {"blockade", &BoardQuestions::IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty, 9,
       "12......................"},  // 1 on 0, 2 on 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture board(c.board);
    EXPECT_TRUE((board.*c.test)(c.point, 1)) << c.board;
    for (char stone : {'1', '2'}) {
      board.Set(WithStone(c.board, c.point, stone));
      EXPECT_FALSE((board.*c.test)(c.point, 1)) << "stone " << stone;
    }
  }
}

struct ListFormCase {
  const char* name;
  // Returns nothing, so a form that does not match shows it by leaving the list as it was.
  void (BoardQuestions::*build)(int, byte, std::vector<int>&) const;
  int point;
  // Contents of the list before the call. Starting with an entry shows that the form appends and
  // does not clear.
  std::vector<int> before;
  std::vector<int> after;
  const char* board;
};

// Traced for point 0 with stones on 2 and 11: the empty column gives 9 and 21, the row of 9 has 11
// and adds its gap 10, then the row of 0 has 2 and adds its gap 1.
constexpr auto kBuildA =
    &BoardQuestions::
        IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt;
// Here both lines start out empty. For point 4 with stones on 0 and 18 the row gives 3 and 5, and
// 3 leads to 18 with the gap 10; the column gives 1 and 7, and 1 leads to 0 with the gap 2.
constexpr auto kBuildB =
    &BoardQuestions::
        IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc;

// The point itself comes after the points of its lines, unless the list already has it: then it
// keeps its old place and is not added twice. A stone on the point leaves the list unchanged,
// except for the last form, which does not look at the point and does not add it either.
TEST(OccupancyForms, EmptyListForms_AppendThePointLast) {
  const ListFormCase cases[] = {
      {"A", kBuildA, 0, {}, {9, 21, 10, 1, 0}, "..1........1............"},  // 1 on 2 11
      {"A, point listed already",
       kBuildA,
       0,
       {0},
       {0, 9, 21, 10, 1},
       "..1........1............"},                                               // 1 on 2 11
      {"A on a stone", kBuildA, 0, {5}, {5}, "1.1........1............"},         // 1 on 0 2 11
      {"B", kBuildB, 4, {}, {3, 5, 10, 1, 7, 2, 4}, "1.................1....."},  // 1 on 0 18
      {"B on a stone", kBuildB, 4, {}, {}, "1...1.............1....."},           // 1 on 0 4 18
      {"Set1",
       &BoardQuestions::IsEmptySetToPLt_OneEmptyOneEqualPBcSet1ToPLt,
       0,
       {},
       {1, 9, 0},
       "..1..................1.."},  // 1 on 2 21
      {"sealed lines",
       &BoardQuestions::IsEmptySetPLt_AllEmptySetPLt__TwoEqualPBc,
       0,
       {},
       {1, 2, 9, 21, 0},
       "....1.....1...1.......1."},  // 1 on 4 10 14 22
      {"sealed lines on a stone",
       &BoardQuestions::IsEmptySetPLt_AllEmptySetPLt__TwoEqualPBc,
       0,
       {},
       {},
       "1...1.....1...1.......1."},  // 1 on 0 4 10 14 22
      {"sealed lines, point not looked at",
       &BoardQuestions::Is_EmptySetPLt__TwoEqualPBc,
       0,
       {},
       {1, 2, 9, 21},
       "1...1.....1...1.......1."},  // 1 on 0 4 10 14 22
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    std::vector<int> list = c.before;
    (board.*c.build)(c.point, 1, list);
    // Vector equality covers order and duplicates as well as membership.
    EXPECT_EQ(list, c.after) << c.name << ": " << c.board;
  }
}

// One board with the answers of three related forms, so that a row shows where they part.
struct SealedCase {
  bool sealed;            // IsEmpty_Empty__TwoEqualPBc
  bool sealedOrEqual;     // IsEmpty_EmptyOrEqualPBc__1TwoEqualPBc_TwoEqualPBc
  std::vector<int> ends;  // Is_EmptySetPLt__TwoEqualPBc
  const char* board;
};

// A partner is sealed when it is empty, a stone of the colour can step in from off the line and no
// rival can. Stones on 4 and 14 seal both 1 and 2, so the whole row may be empty. The second form
// also depends on 9: stones on 2 and 4 are not enough for it, and adding 9 makes it hold.
TEST(OccupancyForms, SealedLines_OnlyTheColourCanFillTheEmptyPartners) {
  // Point 0 and colour 1; its lines are the row 0-1-2 and the column 0-9-21.
  const SealedCase cases[] = {
      {true,
       false,
       {1},
       "..1.1..................."},  // 1's only neighbour off the row holds colour 1
      {true, true, {1}, "..1.1....1.............."},      // 1 on 2 4 9
      {false, false, {}, "..1....................."},     // 1 has no stone of the colour beside it
      {false, false, {}, "..1.2..................."},     // a rival beside 1
      {true, false, {1, 2}, "....1.........1........."},  // 1 on 4 14
      {false, false, {}, "....1..................."},     // 2's neighbour 14 is empty
      {false, false, {}, ".11....................."},     // 1 on 1 2
      {false, true, {}, ".11......1.............."},   // two equal counts for the second form only
      {true, false, {1}, "..1.1................2.."},  // 1 on 2 4, 2 on 21
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(board.IsEmpty_Empty__TwoEqualPBc(0, 1), c.sealed) << c.board;
    EXPECT_EQ(board.IsEmpty_EmptyOrEqualPBc__1TwoEqualPBc_TwoEqualPBc(0, 1), c.sealedOrEqual)
        << c.board;
    // A new list for each board, because the form appends.
    std::vector<int> ends;
    board.Is_EmptySetPLt__TwoEqualPBc(0, 1, ends);
    EXPECT_EQ(ends, c.ends) << c.board;
  }
}

// Filling the point takes it away as a free neighbour. The stone on 0 has 1 taken, so filling 9
// shuts it in, while filling 10 leaves 9 open.
TEST(OccupancyForms, Blockade_IgnoresTheFilledPointButNothingElse) {
  BoardFixture noStone(".....2..................");  // 2 on 5
  // Colour 1 has no stone on this board, and the form holds for want of one that could step.
  EXPECT_TRUE(noStone.IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(0, 1));
  BoardFixture board("12......................");  // 1 on 0, 2 on 1
  EXPECT_TRUE(board.IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(9, 1));
  EXPECT_FALSE(board.IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(10, 1));
  // For colour 2 the stone on 1 counts, and it can still step to 2 or 4.
  EXPECT_FALSE(board.IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(9, 2));
}

}  // namespace
}  // namespace morris
