// The computer's rule sets on small positions: which candidates survive to the random draw.
#include "PlayFixture.h"

namespace morris {
namespace {

using Kind = PlaySceneManager::AiChoice::Kind;

class AiChoice : public PlayScreenTest {
 protected:
  // The human is the me side, the computer the opponent side and to act.
  PlaySceneManager::AiChoice Choose(const std::string& board, SidePosition human,
                                    SidePosition computer) {
    Open(kOffline1vsAI, {1});
    Position(board, human, computer, false);
    return s().ChooseAiAction();
  }
};

TEST_F(AiChoice, EmptyBoardOffersEveryPoint) {
  auto choice = Choose(BoardOf({}, {}), {2, 1, 0, 0}, {1, 1, 0, 0});
  EXPECT_EQ(choice.kind, Kind::kPlace);
  EXPECT_EQ(choice.points.size(), 24u);
}

TEST_F(AiChoice, PlacingClosesItsOwnMillBeforeBlocking) {
  // Computer (2) closes 0-1-2 on 2; the human (1) threatens 3-4-5 on 5.
  auto choice = Choose(BoardOf({3, 4, 12}, {0, 1}), {1, 1, 0, 3}, {2, 1, 0, 2});
  EXPECT_EQ(choice.points, std::vector<int>{2});
}

TEST_F(AiChoice, PlacingPrefersTheMillPointThatAlsoBlocks) {
  // Both 0 and 11 close a computer mill; 11 also blocks the human's 6-11-15.
  auto choice = Choose(BoardOf({1, 2, 9, 10}, {6, 15}), {2, 1, 0, 4}, {1, 1, 0, 4});
  EXPECT_EQ(choice.points, std::vector<int>{11});
}

TEST_F(AiChoice, PlacingBlockadesTheHumanBeforeClosingAMill) {
  // The human's last stone on 0 can only step to 9; the computer could also close 12-13-14.
  auto choice = Choose(BoardOf({0}, {1, 12, 13}), {1, 2, 0, 9}, {2, 1, 0, 8});
  EXPECT_EQ(choice.points, std::vector<int>{9});
}

TEST_F(AiChoice, NothingToPlaceAfterNine) {
  auto choice = Choose(BoardOf({0}, {1}), {1, 2, 0, 9}, {2, 1, 0, 9});
  EXPECT_EQ(choice.kind, Kind::kNone);
}

TEST_F(AiChoice, SteppingClosesAMillBeforeBlocking) {
  // 14 to 2 closes 0-1-2; 1 to 4 would block the human's 3-4-5 that 7 could close.
  auto choice = Choose(BoardOf({3, 5, 7, 20}, {0, 1, 14, 16}), {1, 2, 0, 9}, {2, 2, 0, 9});
  EXPECT_EQ(choice.kind, Kind::kMove);
  EXPECT_EQ(choice.moves, std::vector<std::string>{"14_2"});
}

TEST_F(AiChoice, SteppingBlocksAHumanStepMill) {
  auto choice = Choose(BoardOf({3, 5, 7, 20}, {1, 16, 17, 18}), {1, 2, 0, 9}, {2, 2, 0, 9});
  EXPECT_EQ(choice.moves, std::vector<std::string>{"1_4"});
}

TEST_F(AiChoice, HoppingClosesAMillBeforeBlocking) {
  auto choice = Choose(BoardOf({3, 5, 7, 20}, {0, 1, 10}), {1, 2, 0, 9}, {2, 3, 0, 9});
  EXPECT_EQ(choice.kind, Kind::kHop);
  EXPECT_EQ(choice.moves, std::vector<std::string>{"10_2"});
}

TEST_F(AiChoice, HoppingNeverLeavesAGapBetweenTwoHumanStonesUnlessAllDo) {
  // Human hopping; computer stone 1 sits between human 0 and 2, stone 10 between 9 and 11.
  auto choice = Choose(BoardOf({0, 2, 9, 11}, {1, 10, 20}), {1, 3, 0, 9}, {2, 3, 0, 9});
  for (const auto& key : choice.moves) EXPECT_EQ(key.substr(0, 3), "20_") << key;
  choice = Choose(BoardOf({0, 2, 9, 11, 22}, {1, 10}), {1, 3, 0, 9}, {2, 3, 0, 9});
  EXPECT_EQ(choice.moves.size(), 2u * 17);  // every hop of both stones
}

TEST_F(AiChoice, RemovingTakesAStoneOfAHumanLineWhileTheHumanPlaces) {
  auto choice = Choose(BoardOf({3, 4, 20}, {21, 22, 23}), {1, 1, 0, 3}, {2, 1, 1, 3});
  EXPECT_EQ(choice.kind, Kind::kRemove);
  ASSERT_FALSE(choice.points.empty());
  for (int p : choice.points) EXPECT_TRUE(p == 3 || p == 4) << p;
}

TEST_F(AiChoice, RemovingLeavesAFourStoneHumanWithoutItsLine) {
  auto choice = Choose(BoardOf({3, 4, 20, 22}, {9, 10, 11}), {1, 2, 0, 9}, {2, 2, 1, 9});
  EXPECT_EQ(choice.points, (std::vector<int>{3, 4}));
}

TEST_F(AiChoice, RemovingFromMillsAvoidsAStoneWithANeighbourOffItsLine) {
  auto all = Choose(BoardOf({21, 22, 23}, {0, 1, 2}), {1, 2, 0, 9}, {2, 2, 2, 9});
  EXPECT_EQ(all.points, (std::vector<int>{21, 22, 23}));
  auto choice = Choose(BoardOf({0, 9, 21, 22, 23}, {3, 4, 5}), {1, 2, 0, 9}, {2, 2, 2, 9});
  EXPECT_EQ(choice.points, (std::vector<int>{0, 9, 22, 23}));
}

struct ThresholdCase {
  const char* name;
  std::vector<int> human, computer;
  SidePosition humanSide, computerSide;
  std::vector<int> points;
  friend void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }
};

class AiThreshold : public AiChoice, public ::testing::WithParamInterface<ThresholdCase> {};

// The rules that count the human's placed stones, on both sides of their counts.
TEST_P(AiThreshold, RuleHoldsUpToItsCountAndNotPastIt) {
  const ThresholdCase& c = GetParam();
  EXPECT_EQ(Choose(BoardOf(c.human, c.computer), c.humanSide, c.computerSide).points, c.points);
}

// The human's line 3-4 has 5 free; 20 stands alone. The computer's mill is 21-22-23.
const ThresholdCase kThresholds[] = {
    {"RemovalFromALineWithSevenPlaced", {3, 4, 20}, {21, 22, 23}, {1, 1, 0, 7}, {2, 1, 1, 3}, {3}},
    {"RemovalFromALineWithEightPlaced",
     {3, 4, 20},
     {21, 22, 23},
     {1, 1, 0, 8},
     {2, 1, 1, 3},
     {3, 4}},
    {"RemovalWithNinePlaced", {3, 4, 20}, {21, 22, 23}, {1, 1, 0, 9}, {2, 1, 1, 3}, {3, 4, 20}},
    {"BlockingWithEightPlaced", {3, 4, 20}, {0, 23}, {1, 1, 0, 8}, {2, 1, 0, 2}, {5}},
    {"NoBlockingOnceAllNineArePlaced",
     {3, 4, 20},
     {0, 23},
     {1, 2, 0, 9},
     {2, 1, 0, 2},
     {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22}},
};

INSTANTIATE_TEST_SUITE_P(Counts, AiThreshold, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.name); });

class AiTurn : public PlayScreenTest {};

TEST_F(AiTurn, ComputerActsOneSecondAfterTheHuman) {
  Open(kOffline1vsAI, {1});
  Tap(4);
  device().Wait(0.95);
  EXPECT_EQ(s().game.opponentBlockCount, 0);
  device().Wait(0.1);
  EXPECT_EQ(s().game.opponentBlockCount, 1);
  EXPECT_TRUE(s().game.meTurn);
  EXPECT_EQ(Instruction(), "Place stone");
}

TEST_F(AiTurn, ComputerThatBeginsPlacesAfterOneSecondWithColourOne) {
  Open(kOffline1vsAI, {2});
  EXPECT_EQ(s().game.meBlockColor, 2);
  device().Wait(1.05);
  EXPECT_EQ(s().game.opponentBlockCount, 1);
  EXPECT_EQ(s().game.sRecord.substr(0, 4), "o-p-");
}

TEST_F(AiTurn, ComputerRemovesTwoSecondsAfterItsMill) {
  Open(kOffline1vsAI, {1});
  Position(BoardOf({20, 21}, {0, 1}), {1, 1, 0, 2}, {2, 1, 0, 2}, false);
  s().ClickBoard(2);
  EXPECT_EQ(s().game.opponentRemoveStep, 1);
  device().Wait(1.95);
  EXPECT_EQ(s().game.opponentRemoveStep, 1);
  device().Wait(0.1);
  EXPECT_EQ(s().game.opponentRemoveStep, 0);
  EXPECT_NE(s().game.sRecord.find(",o-r-"), std::string::npos);
}

TEST_F(AiTurn, ComputerWithoutAStepLosesInsteadOfHanging) {
  Open(kOffline1vsAI, {1});
  // Three computer stones in the moving phase, all shut in.
  Position(BoardOf({1, 9, 14, 22, 4}, {0, 2, 23}), {1, 2, 0, 9}, {2, 2, 0, 9}, false);
  s().ProcessAi(1.0f);
  device().Wait(1.6);
  EXPECT_EQ(Text("Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(app().prefs().GetInt("Offline1vsAIWinCount"), 1);
}

}  // namespace
}  // namespace morris
