// The computer's removal rules one at a time, as values: which human stones stay candidates
// after the computer closed a mill, on small boards at the counts where a rule switches.
#include "ai/ComputerPoints.h"

namespace morris {
namespace {

struct RemovalCase {
  const char* name;
  const char* board;  // point 0 first
  int humanColor;
  int humanStep;  // 1 placing, 2 stepping, 3 hopping
  int humanPlaced, computerPlaced;
  std::vector<int> points;  // the final candidates, ascending
};

// The computer's mill is 3-4-5 or 21-22-23.
const RemovalCase kRemovalCases[] = {
    // 1 stands beside 4 of the mill: without it 4 steps out to 1 and back.
    {"FreeAStepOutOfTheMillFromTheSeventhStone", ".2.111..2.........2.....", 2, 1, 6, 7, {1}},
    {"NoStepOutLookBeforeTheSeventhStone", ".2.111..2.........2.....", 2, 1, 5, 6, {1, 8, 18}},
    // 4 beside the human mill 0-1-2: taking it lets 1 step out to 4 and back.
    {"LeaveTheStoneBesideAHumanMill", "111.1...............1222", 1, 2, 9, 9, {20}},
    // 13 steps into 5 and closes 3-4-5.
    {"TakeAStoneOfAStepIntoAMill", "...11........1..1....222", 1, 2, 9, 9, {3, 4, 13}},
    {"FourStonesLoseTheirLineOfTwo", "11....1.........1....222", 1, 2, 9, 9, {0, 1}},
    {"FiveStonesAreAllAlike", "11....1.........1.1..222", 1, 2, 9, 9, {0, 1, 6, 16, 18}},
    {"ThreeHoppingStonesAreAllAlike", "11..............1....222", 1, 3, 9, 9, {0, 1, 16}},
};

// Every human stone here stands outside a mill, so the computer takes one of those.
TEST(AiRemoving, TheRuleInForceChoosesTheStones) {
  for (const RemovalCase& c : kRemovalCases) {
    SCOPED_TRACE(c.name);
    const int computerStep = c.computerPlaced < kStonesPerSide ? 1 : 2;
    EXPECT_EQ(ComputerPoints({c.board,
                              {c.humanColor, c.humanStep, 0, c.humanPlaced},
                              {3 - c.humanColor, computerStep, 1, c.computerPlaced},
                              false},
                             Computer::Choice::Kind::kRemove),
              c.points);
  }
}

}  // namespace
}  // namespace morris
