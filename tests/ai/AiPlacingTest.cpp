// The computer's placing rules one at a time, as values: a small board on which one rule decides
// where the computer places, and the same board at the count where that rule is off. The counts
// are the stones each side has placed; stones missing from the board were taken.
#include "ai/ComputerPoints.h"

namespace morris {
namespace {

struct PlacingCase {
  const char* name;
  const char* board;  // point 0 first
  int humanColor;     // 1: the human began
  int computerPlaced;
  std::vector<int> points;  // the final candidates, ascending; none: every empty point
};

// The human has placed one more than the computer when the human began, as many otherwise.
std::vector<int> PlacingChoice(const PlacingCase& c) {
  const int humanPlaced = c.computerPlaced + (c.humanColor == 1 ? 1 : 0);
  return ComputerPoints({c.board,
                         {c.humanColor, 1, 0, humanPlaced},
                         {3 - c.humanColor, 1, 0, c.computerPlaced},
                         false},
                        Computer::Choice::Kind::kPlace);
}

// Only the baseline holds: every empty point is as good as any other.
std::vector<int> EmptyPoints(const std::string& board) {
  std::vector<int> points;
  for (int p = 0; p < kPointCount; ++p)
    if (board[std::size_t(p)] == '.') points.push_back(p);
  return points;
}

const PlacingCase kPlacingCases[] = {
    // The human's last stone on 0 can step only to 9; 12-13 waits for 14.
    {"ShutInTheLastHumanStone", "12..........22..........", 1, 8, {9}},
    {"ShutInNeedsAllNineHumanStones", "12..........22..........", 1, 7, {14}},
    // 4 ends the human's 3-4-5, and 7 could step into it; nothing steps into 23 of 21-22-23.
    {"BlockTheLineAStoneCanStepInto", ".2.1.1.1.............11.", 1, 8, {4}},
    {"BlockEitherLineWhileTheHumanPlaces", ".1.2.2.2.............22.", 2, 8, {4, 23}},
    {"BlockEitherLineBeforeTheNinthStone", ".2.1.1.1.............11.", 1, 7, {4, 23}},
    {"OfTwoBlocksTheOneAStoneCouldAlsoStepInto", ".............1.2.222..1.", 2, 7, {16}},
    {"NoStepIntoLookBeforeTheEighthStone", ".............1.2.222..1.", 2, 6, {20}},
    {"TakeALineOnlyTheHumanCanFill", "..............1....1....", 1, 5, {22}},
    {"NoSealedLinesBeforeTheSixthStone", "..............1....1....", 1, 4, {12, 13, 16, 22}},
    {"TakeALineOnlyTheComputerCanFill", "........1....1....2....2", 2, 7, {17}},
    {"NoOwnSealedLinesBeforeTheEighthStone", "........1....1....2....2", 2, 6, {21, 22}},
    {"RaceTheHumanToALineWhenItBegan", "................1..2...1", 1, 6, {14}},
    {"NoRaceBeforeTheSeventhStoneWhenTheHumanBegan", "..................1...1.", 1, 5, {19}},
    {"RaceTheHumanToALineWhenTheComputerBegan", "..................21..2.", 2, 6, {10}},
    {"NoRaceBeforeTheSeventhStoneWhenTheComputerBegan", "................2......2", 2, 5, {22}},
    {"LastStoneBlocksALineOfOneBesideAHumanStone", ".....112...2...1..2.....", 2, 8, {10}},
    {"LastStoneNextToAHumanMill", "...221..1...11...112....", 1, 8, {7, 16}},
    {"AnswerAHumanLineOfOne", ".................1...12.", 1, 6, {16}},
    {"OwnLineOfOneOnceTheHumanHasEight", ".................1...12.", 1, 7, {16, 19}},
    {"OwnLineOfOneFromTheFourthStone", "..............1..22.1...", 2, 3, {12}},
    {"HumanLinesBeforeTheFourthStone", "..............1..22.1...", 2, 2, {15, 16}},
    {"OwnLineOfOneUpToTheEighthStone", "............1.2.2..1....", 2, 7, {17}},
    {"NoOwnLineOfOneAtTheNinthStone", "............1.2.2..1....", 2, 8, {}},
    {"HumanLineOfOneLeadingToAnother", "....................11..", 1, 5, {18, 19, 22, 23}},
    {"NoHumanLineLeadingOnOnceTheHumanHasSeven", "..........2.........11..", 1, 6, {9, 18}},
    {"OwnLineOfOneLeadingToAnotherFromTheFourthStone", "....................11..", 2, 3, {19, 22}},
    {"NothingOwnBeforeTheFourthStone", "....................11..", 2, 2, {}},
    {"OwnLineOfOneLeadingToAnotherUpToTheSeventhStone", "............2.1..1.1....", 2, 6, {22, 23}},
    {"NoOwnLineLeadingOnAtTheEighthStone", ".......12....12....1....", 2, 7, {5, 18}},
    {"OwnTwoEmptyLinesTipTheBalance", ".........1..1.....2.....", 1, 6, {5}},
    {"NoOwnTwoEmptyLinesAtTheEighthStone", "........1.2...2......1..", 2, 7, {1, 4, 5, 20}},
};

// One test for the table: each case is a lookup of a few microseconds.
TEST(AiPlacing, TheRuleInForceChoosesThePoint) {
  for (const PlacingCase& c : kPlacingCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlacingChoice(c), c.points.empty() ? EmptyPoints(c.board) : c.points);
  }
}

}  // namespace
}  // namespace morris
