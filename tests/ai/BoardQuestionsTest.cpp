#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Computer/BoardQuestions.h"

namespace morris {
namespace {

TEST(BoardTables, AdjacencyIsSymmetricAndSorted) {
  BoardFixture board("........................");
  for (int k = 0; k < kPointCount; ++k) {
    const auto& neighbours = board.adjacentIndexList[k];
    EXPECT_TRUE(std::is_sorted(neighbours.begin(), neighbours.end()));
    EXPECT_GE(neighbours.size(), 2u);
    EXPECT_LE(neighbours.size(), 4u);
    for (int q : neighbours) {
      const auto& back = board.adjacentIndexList[q];
      EXPECT_NE(std::find(back.begin(), back.end(), k), back.end()) << k << " and " << q;
    }
  }
}

TEST(BoardTables, EveryPointLiesOnOneRowAndOneColumnLine) {
  BoardFixture board("........................");
  for (int k = 0; k < kPointCount; ++k) {
    for (int line = 0; line < 2; ++line) {
      auto [a, b] = board.lineIndexLtLt[line][k];
      EXPECT_LT(a, b);
      // The two partners see k and each other as their partners on the same line.
      EXPECT_TRUE(
          (board.lineIndexLtLt[line][a] == std::array<int, 2>{std::min(k, b), std::max(k, b)}));
      const auto& cell = kPointCells[k];
      const auto& other = kPointCells[a];
      EXPECT_EQ(line == 0 ? cell.row : cell.column, line == 0 ? other.row : other.column);
    }
  }
}

struct MillCase {
  const char* board;
  int point;
  bool inMill;
};

TEST(BoardQuestions, IsNotEmpty_TwoEqualBc_FindsMillsOnBothLines) {
  const MillCase cases[] = {
      {"111.....................", 0, true},                                           // bottom row
      {"111.....................", 1, true},  {"112.....................", 0, false},  // mixed row
      {"1........1...........1..", 21, true},  // left column
      {".........1...........1..", 0, false},  // empty point is never in a mill
      {"2222....................", 3, false},  // 3 is on the row 3-4-5
  };
  for (const auto& c : cases) {
    BoardFixture board(c.board);
    EXPECT_EQ(board.IsNotEmpty_TwoEqualBc(c.point), c.inMill) << c.board << " @" << c.point;
  }
}

TEST(BoardQuestions, StepTestsLookAtNeighboursOnly) {
  BoardFixture board("12.......2..............");
  EXPECT_FALSE(board.IsNotEmpty_AdjacentEmpty(0));  // 1 and 9 taken
  EXPECT_TRUE(board.IsNotEmpty_AdjacentEmpty(1));   // 2 and 4 free
  EXPECT_FALSE(board.IsNotEmpty_AdjacentEmpty(2));  // empty point itself
  EXPECT_TRUE(board.Is_AdjacentEmpty(2));
  EXPECT_TRUE(board.IsNotEmpty_AdjacentEmptyPTbi(1, 4));
  EXPECT_FALSE(board.IsNotEmpty_AdjacentEmptyPTbi(1, 0));   // occupied
  EXPECT_FALSE(board.IsNotEmpty_AdjacentEmptyPTbi(1, 5));   // not a neighbour
  EXPECT_FALSE(board.IsNotEmpty_AdjacentEmptyPTbi(1, -1));  // no such point
}

}  // namespace
}  // namespace morris
