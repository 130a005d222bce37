/*
 * Checks the rules for single points and the lists built from them, on fixed boards written as
 * text. A side is given as its colour, its step, its remove step and the number of stones it has
 * placed; the functions take these beside the board and look at nothing else of a game. The
 * yes-or-no tests cover mills, placements, removals and moves case by case. The list tests then
 * expect the same answers in ascending order, and the last two tests cover a side without a colour
 * and points off the board.
 */
#include <gtest/gtest.h>

#include "Rules/BoardText.h"
#include "Rules/Legality.h"

namespace morris {
namespace {

// 1 on 0 1 2 (a mill) and 9; 2 on 3 4 21. Stone 21 lies between 1s on its column, and 9 has a
// 1 and a 2 on its column: neither stands in a mill.
constexpr const char* kBoard = "11122....1...........2..";
// 1 on 0 9 21: a mill on the left column only.
constexpr const char* kColumnMill = "1........1...........1..";

// Placing with five stones placed, so there are stones left and no removal is due.
constexpr SideRules kPlacing{1, 1, 0, 5};
constexpr SideRules kStepping{1, 2, 0, 9};
constexpr SideRules kHopping{1, 3, 0, 9};
// The remove step is the sole difference between this side and the next: with 1, stones in mills
// are protected; with 2, they are not.
constexpr SideRules kRemovingFree{1, 2, 1, 9};
constexpr SideRules kRemovingAny{1, 2, 2, 9};

// Shared by the placement and removal tests; point is where the stone would go or be taken from.
struct PointCase {
  const char* why;
  const char* board;
  SideRules side;
  int point;
  bool legal;
};

struct MillCase {
  const char* why;
  const char* board;
  int point;
  bool inMill;
};

// Point 21 has 1s on both other points of its column but is a 2 itself, so a line counts only if
// all three colours agree. An empty point never stands in a mill.
TEST(Legality, StandsInMill_BothPartnersHoldTheStonesColour) {
  const MillCase cases[] = {
      {"row mill, end", kBoard, 0, true},
      {"row mill, middle", kBoard, 1, true},
      {"column partners of two colours", kBoard, 9, false},
      {"column partners of the other colour", kBoard, 21, false},
      {"row of two colours", kBoard, 3, false},
      {"empty point", kBoard, 5, false},
      {"column mill, bottom", kColumnMill, 0, true},
      {"column mill, top", kColumnMill, 21, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StandsInMill(BoardFromText(c.board), c.point), c.inMill) << c.why;
  }
}

// Point 5 is empty in each refused row but two, so there the phase, the nine stones already placed
// or a due removal must be the reason.
TEST(Legality, IsLegalPlacement_OnlyWhilePlacingOntoAnEmptyPoint) {
  const PointCase cases[] = {
      {"empty point", kBoard, kPlacing, 5, true},
      {"last stone", kBoard, {1, 1, 0, 8}, 5, true},
      {"own stone there", kBoard, kPlacing, 0, false},
      {"opposing stone there", kBoard, kPlacing, 3, false},
      {"all nine placed", kBoard, {1, 1, 0, 9}, 5, false},
      {"removal due", kBoard, {1, 1, 1, 5}, 5, false},
      {"moving", kBoard, kStepping, 5, false},
      {"hopping", kBoard, kHopping, 5, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLegalPlacement(BoardFromText(c.board), c.side, c.point), c.legal) << c.why;
  }
}

// The stone on 21 may go although it lies between two 1s, since they don't make a mill for it.
// Remove step 2 lifts the protection of mills but doesn't open a side's own stones.
TEST(Legality, IsLegalRemoval_OpposingStonesAndMillProtection) {
  const PointCase cases[] = {
      {"outside mills", kBoard, {2, 2, 1, 9}, 9, true},
      {"in a mill", kBoard, {2, 2, 1, 9}, 0, false},
      {"in a mill, protection lifted", kBoard, {2, 2, 2, 9}, 0, true},
      {"between opposing stones", kBoard, kRemovingFree, 21, true},
      {"own stone", kBoard, kRemovingFree, 9, false},
      {"own stone, protection lifted", kBoard, kRemovingAny, 0, false},
      {"empty point", kBoard, kRemovingAny, 5, false},
      {"no removal due", kBoard, kStepping, 21, false},
      {"while placing, removal due", kBoard, {1, 1, 1, 5}, 21, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLegalRemoval(BoardFromText(c.board), c.side, c.point), c.legal) << c.why;
  }
}

// Has no board of its own, because all the rows are tried on kBoard.
struct MoveCase {
  const char* why;
  SideRules side;
  int from;
  int to;
  bool legal;
};

// Moving 4 to 5 would be a step to an empty neighbour, but the stone belongs to the other side. A
// hop from 9 to 9 fails because the stone itself occupies the point. The last row has placed nine
// stones but is still at step 1, and the step decides.
TEST(Legality, IsLegalMove_StepsToEmptyNeighboursAndHopsAnywhereEmpty) {
  const MoveCase cases[] = {
      {"step to an empty neighbour", kStepping, 9, 10, true},
      {"step along the row but not a neighbour", kStepping, 2, 0, false},
      {"step far away", kStepping, 9, 23, false},
      {"step onto an opposing stone", kStepping, 1, 4, false},
      {"step onto an own stone", kStepping, 0, 1, false},
      {"step of an opposing stone", kStepping, 4, 5, false},
      {"step from an empty point", kStepping, 5, 8, false},
      {"hop far away", kHopping, 0, 23, true},
      {"hop to a neighbour", kHopping, 9, 10, true},
      {"hop onto an opposing stone", kHopping, 0, 21, false},
      {"hop onto its own point", kHopping, 9, 9, false},
      {"hop of an opposing stone", kHopping, 21, 22, false},
      {"removal due", {1, 3, 1, 9}, 0, 23, false},
      {"while placing", {1, 1, 0, 9}, 9, 10, false},
  };
  const Board board = BoardFromText(kBoard);
  for (const auto& c : cases) {
    EXPECT_EQ(IsLegalMove(board, c.side, c.from, c.to), c.legal) << c.why;
  }
}

TEST(Legality, Lists_AscendingAndMatchingThePointTests) {
  const Board board = BoardFromText(kBoard);
  // The 17 points of kBoard without a stone; they are also the targets of any hopping stone.
  const std::vector<int> empty = {5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23};
  EXPECT_EQ(LegalPlacements(board, kPlacing), empty);
  EXPECT_EQ(LegalPlacements(board, kStepping), std::vector<int>{});

  // Stone 2 can go to 14 and stone 9 to 10. Stones 0 and 1 have only occupied neighbours.
  EXPECT_EQ(MovableStones(board, kStepping), (std::vector<int>{2, 9}));
  EXPECT_EQ(LegalTargets(board, kStepping, 9), std::vector<int>{10});
  EXPECT_EQ(LegalTargets(board, kStepping, 0), std::vector<int>{});
  EXPECT_EQ(MovableStones(board, kHopping), (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(LegalTargets(board, kHopping, 0), empty);
  EXPECT_EQ(MovableStones(board, kPlacing), std::vector<int>{});
  // A stone whose one way out is the first point.
  const Board cornered = BoardFromText(".12.2...................");
  // Point 0 is a valid target, so a search that took 0 for "nothing found" would fail here.
  EXPECT_EQ(MovableStones(cornered, kStepping), std::vector<int>{1});
  EXPECT_EQ(LegalTargets(cornered, kStepping, 1), std::vector<int>{0});

  // The three lists show the remove step at work: no 2 stands in a mill, so all of them may go; of
  // the 1s only 9 is outside the mill; with step 2 the mill 0-1-2 is open too.
  EXPECT_EQ(LegalRemovals(board, kRemovingFree), (std::vector<int>{3, 4, 21}));
  EXPECT_EQ(LegalRemovals(board, SideRules{2, 2, 1, 9}), std::vector<int>{9});
  EXPECT_EQ(LegalRemovals(board, SideRules{2, 2, 2, 9}), (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(LegalRemovals(board, kStepping), std::vector<int>{});
}

TEST(Legality, NoColourYet_NothingIsLegal) {
  const Board board = BoardFromText(kBoard);
  for (SideRules side : {kPlacing, kStepping, kHopping, kRemovingAny}) {
    // Changes the loop's own copy, so the shared sides keep their colour.
    side.color = 0;
    // Names the side in a failure message: step 2 with remove step 2 gives 22.
    SCOPED_TRACE(int(side.step) * 10 + side.removeStep);
    EXPECT_EQ(LegalPlacements(board, side), std::vector<int>{});
    EXPECT_EQ(MovableStones(board, side), std::vector<int>{});
    EXPECT_EQ(LegalTargets(board, side, 5), std::vector<int>{});  // empty to empty
    EXPECT_EQ(LegalRemovals(board, side), std::vector<int>{});
  }
}

TEST(Legality, PointsOffTheBoard_AreNeverLegal) {
  const Board board = BoardFromText(kBoard);
  // One below the first point, one past the last, and the largest value a byte can hold.
  for (int off : {-1, 24, 255}) {
    SCOPED_TRACE(off);
    EXPECT_FALSE(StandsInMill(board, off));
    EXPECT_FALSE(IsLegalPlacement(board, kPlacing, off));
    // A hop from 0 to 5 would be legal, so in this line and the next the point off the board is
    // what makes the move fail.
    EXPECT_FALSE(IsLegalMove(board, kHopping, 0, off));
    EXPECT_FALSE(IsLegalMove(board, kHopping, off, 5));
    EXPECT_FALSE(IsLegalRemoval(board, kRemovingAny, off));
    EXPECT_EQ(LegalTargets(board, kHopping, off), std::vector<int>{});
  }
}

}  // namespace
}  // namespace morris
