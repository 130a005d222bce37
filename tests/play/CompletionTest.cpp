/*
 * Checks what follows an action on the board: a mill that calls for a removal, a win by reduction
 * or blockade, or the turn passing to the other side with its phase and instruction text. A test
 * opens a mode, lays out stones and counters with Position, then acts by a tap or move or calls
 * CheckCompletion with the point where the last action ended. Delayed results are checked by
 * advancing the device's clock to just before and just after they are due.
 */
#include "PlayFixture.h"

namespace morris {
namespace {

class Completion : public PlayScreenTest {
 protected:
  // True while the computer's turn is scheduled on this screen and has not finished, its waiting
  // time included.
  bool AiPending() { return app().scheduler().IsRunning(s(), "ProcessAi"); }
  // Counts how often a clip was played, by exact name. A mill plays "mill" once for each of its
  // three stones.
  int Played(const std::string& clip) {
    const auto& p = device().audio.played;
    return int(std::count(p.begin(), p.end(), clip));
  }
};

TEST_F(Completion, BlueMillAsksForARemovalAndEnablesOnlyRedStones) {
  Open(kOffline1vs1, {1});
  // The board text has one character per point from 0: 1 for Blue, 2 for Red, a dot for empty. A
  // side is given as colour, phase (1 placing, 2 moving, 3 hopping), removal due and stones placed
  // so far; the last argument says whether it is the first side's turn.
  Position("11..2.2.................", {1, 1, 0, 2}, {2, 1, 0, 2}, true);
  s().ClickBoard(2);
  EXPECT_EQ(s().game.meRemoveStep, 1);
  // The turn stays with Blue until the removal is made.
  EXPECT_TRUE(s().game.meTurn);
  EXPECT_EQ(Instruction(), "Blue : Remove opponent stone");
  EXPECT_FALSE(StoneEnabled(0));
  EXPECT_TRUE(StoneEnabled(4));
  EXPECT_TRUE(StoneEnabled(6));
  EXPECT_EQ(Played("mill"), 3);
}

TEST_F(Completion, EveryDefenderStoneInAMillLiftsTheProtection) {
  Open(kOffline1vs1, {1});
  // Red holds the mill 21-22-23 and nothing else.
  Position("11...................222", {1, 1, 0, 2}, {2, 1, 0, 3}, true);
  s().ClickBoard(2);
  // Removal step 1 allows only stones outside mills; step 2 allows those inside them as well.
  // Without it Blue would owe a removal that no stone on the board could satisfy.
  EXPECT_EQ(s().game.meRemoveStep, 2);
}

TEST_F(Completion, RedMillInTwoPlayerModeEnablesBlueStones) {
  Open(kOffline1vs1, {2});
  Position("1..222..................", {1, 1, 0, 1}, {2, 1, 0, 2}, false);
  s().CheckCompletion(4);
  EXPECT_EQ(s().game.opponentRemoveStep, 1);
  EXPECT_EQ(Instruction(), "Red : Remove opponent stone");
  EXPECT_TRUE(StoneEnabled(0));
  EXPECT_FALSE(StoneEnabled(3));
}

TEST_F(Completion, ComputerMillStartsTheComputerAfterTwoSeconds) {
  Open(kOffline1vsAI, {1});
  Position("1..222..................", {1, 1, 0, 1}, {2, 1, 0, 3}, false);
  std::string before = Instruction();
  s().CheckCompletion(4);
  EXPECT_EQ(s().game.opponentRemoveStep, 1);
  // The computer's removal asks nothing of the player, so the instruction line keeps its text.
  EXPECT_EQ(Instruction(), before);
  EXPECT_TRUE(AiPending());
  // 1.9 and then 2.1 seconds bracket the two-second delay.
  device().Wait(1.9);
  EXPECT_TRUE(AiPending());
  device().Wait(0.2);
  EXPECT_FALSE(AiPending());
}

TEST_F(Completion, MillAgainstThreeStonesWinsAfterOneAndAHalfSeconds) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 1, 2}, {7, 15, 17}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().CheckCompletion(2);
  // Taking one of three stones would decide the game, so no removal is asked for; the win itself
  // follows after the delay.
  EXPECT_EQ(s().game.meRemoveStep, 0);
  EXPECT_TRUE(s().playPanelImg->touchTarget);
  device().Wait(1.45);
  EXPECT_FALSE(ResultShown());
  device().Wait(0.1);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Text("Canvas3/ResultPanel/ResultText"), "You Win!");
}

TEST_F(Completion, ComputerMillAgainstThreeStonesLoses) {
  Open(kOffline1vsAI, {1});
  Position("222....1.......1.1......", {1, 2, 0, 9}, {2, 2, 0, 9}, false);
  s().CheckCompletion(2);
  device().Wait(1.6);
  EXPECT_EQ(Text("Canvas3/ResultPanel/ResultText"), "You Lose!");
  // The loss is also stored in the preferences, under the counter of this mode.
  EXPECT_EQ(app().prefs().GetInt("Offline1vsAILoseCount"), 1);
}

TEST_F(Completion, MillAgainstThreeStonesWhilePlacingIsANormalRemoval) {
  Open(kOffline1vs1, {1});
  // The same stones as in the win by reduction above. Only Blue's entry differs: it is still
  // placing, with 8 of its 9 stones out, and so the mill leads to an ordinary removal.
  Position("111....2.......2.2......", {1, 1, 0, 8}, {2, 2, 0, 9}, true);
  s().CheckCompletion(2);
  EXPECT_EQ(s().game.meRemoveStep, 1);
  device().Wait(2);
  EXPECT_FALSE(ResultShown());
}

TEST_F(Completion, BlockadeOfFourStonesWinsAfterHalfASecond) {
  Open(kOffline1vs1, {1});
  // Red on 0, 2, 21, 23 with every neighbour held by Blue.
  Position(BoardOf({1, 9, 14, 22}, {0, 2, 21, 23}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().CheckCompletion(22);
  device().Wait(0.45);
  EXPECT_FALSE(ResultShown());
  device().Wait(0.1);
  EXPECT_TRUE(ResultShown());
}

// One way for a game to end, with what the board and header must show before the result card
// appears.
struct EndCase {
  const char* name;
  int mode;
  std::string board;
  SidePosition me, opponent;
  bool meTurn;
  int lastPoint;            // where the last action ended
  // In ascending order, since the test gathers the marked stones from point 0 upwards.
  std::vector<int> marked;  // the stones marked with what ended the game
  const char* mark;
  const char* counts;  // the header's two win counts, at once
};

TEST_F(Completion, EndShowsTheResultInTheHeaderAtOnceAndMarksWhatEndedIt) {
  const EndCase cases[] = {
      {"reduction",
       kOffline1vs1,
       BoardOf({0, 1, 2}, {7, 15, 17}),
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       true,
       2,
       {0, 1, 2},
       "stone_mill",
       "1 0"},
      {"reduction by Red",
       kOffline1vs1,
       BoardOf({7, 15, 17}, {0, 1, 2}),
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       false,
       2,
       {0, 1, 2},
       "stone_mill",
       "0 1"},
      {"blockade",
       kOffline1vs1,
       BoardOf({1, 9, 14, 22}, {0, 2, 21, 23}),
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       true,
       22,
       {0, 2, 21, 23},
       "stone_blocked",
       "1 0"},
      {"computer's reduction",
       kOffline1vsAI,
       BoardOf({7, 15, 17}, {0, 1, 2}),
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       false,
       2,
       {0, 1, 2},
       "stone_mill",
       "0 1"},
  };
  for (const auto& c : cases) {
    Open(c.mode, {1});
    Position(c.board, c.me, c.opponent, c.meTurn);
    s().CheckCompletion(c.lastPoint);
    // One frame lets the screen react to the end of the game while staying far short of the delay
    // before the card.
    device().Frame();
    ASSERT_FALSE(ResultShown()) << c.name << ": the board is seen first";
    EXPECT_EQ(Text("MeWinCountText") + " " + Text("OpponentWinCountText"), c.counts) << c.name;
    EXPECT_FALSE(app().Find("TurnSignImage")->activeSelf) << c.name << ": nobody is to act";
    std::vector<int> marked;
    for (int k = 0; k < 24; ++k) {
      const BlockHandler* stone = s().bdhList[k]->bh;
      // Empty points have no stone, and a stone need not have a mark, so both are checked before
      // use.
      const platform::Node* mark = stone ? stone->node().Child("EndMark") : nullptr;
      if (!mark || !mark->activeSelf) continue;
      marked.push_back(k);
      EXPECT_EQ(mark->picture->name, c.mark) << c.name << " on " << k;
    }
    EXPECT_EQ(marked, c.marked) << c.name;
    EXPECT_EQ(BoardText(s()), c.board) << c.name << ": a win by reduction removes nothing";
    device().Wait(1.6);
    ASSERT_TRUE(ResultShown()) << c.name;
    // The header counted the win at once and the card comes later. Reading the counts again shows
    // that the card did not add the same win a second time.
    EXPECT_EQ(Text("MeWinCountText") + " " + Text("OpponentWinCountText"), c.counts)
        << c.name << ": the card counts the same result once";
  }
}

struct StuckCase {
  const char* name;
  int mode;
  bool meShutIn;  // else the opponent side is
  const char* result;
  const char* counter;
  // GoogleTest finds this by name and prints the case as its label instead of as raw bytes.
  friend void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.name; }
};

class TurnWithoutAction : public PlayScreenTest, public ::testing::WithParamInterface<StuckCase> {};

// The mover places its ninth stone (a player by a tap, the computer by its own choice); the
// other side keeps three shut-in stones and, in this one hand-over, does not move on to
// hopping: it would have a turn with nothing to do.
TEST_P(TurnWithoutAction, NinthPlacementShutsTheOtherIn_TheMoverWins) {
  const StuckCase& c = GetParam();
  Open(c.mode, {1});
  // The shut-in side is in the moving phase with all nine stones placed; the mover has one left to
  // place. A hand-over changes one phase at most, and the mover's step from placing to moving uses
  // it up, so the other side stays at 2 with three stones.
  const SidePosition shutIn{c.meShutIn ? 1 : 2, 2, 0, 9};
  const SidePosition mover{c.meShutIn ? 2 : 1, 1, 0, 8};
  const std::string board =
      c.meShutIn ? BoardOf({0, 2, 21}, {1, 9, 14, 22}) : BoardOf({1, 9, 14, 22}, {0, 2, 21});
  if (c.meShutIn) {
    // Position takes this player's side first, so the order of the two sides and the turn flag
    // change together.
    Position(board, shutIn, mover, false);
  } else {
    Position(board, mover, shutIn, true);
  }
  if (c.mode == kOffline1vsAI) {
    s().ProcessAi(0);
  } else {
    // Point 4 closes no mill with 1, 9, 14 and 22, so the placement leads straight to the
    // hand-over.
    Tap(4);
  }
  // Just past the half second after which a blockade shows its result.
  device().Wait(0.6);
  ASSERT_TRUE(ResultShown()) << "the side shut in would wait for ever";
  EXPECT_EQ(Text("Canvas3/ResultPanel/ResultText"), c.result);
  EXPECT_EQ(app().prefs().GetInt(c.counter), 1);
}

// The lambda makes each case's name part of the test name, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(OfflineModes, TurnWithoutAction,
                         ::testing::Values(StuckCase{"RedShutsBlueIn", kOffline1vs1, true,
                                                     "You Win!", "Offline1vs1RedWinCount"},
                                           StuckCase{"BlueShutsRedIn", kOffline1vs1, false,
                                                     "You Win!", "Offline1vs1BlueWinCount"},
                                           StuckCase{"ComputerShutsThePlayerIn", kOffline1vsAI,
                                                     true, "You Lose!", "Offline1vsAILoseCount"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Completion, ThreeBlockedStonesAreNotABlockade) {
  Open(kOffline1vs1, {1});
  // Red's phase is 3 here, and a hopping side needs no free neighbour. The turn simply passes to
  // Red.
  Position(BoardOf({1, 9, 14, 22}, {0, 2, 21}), {1, 2, 0, 9}, {2, 3, 0, 9}, true);
  s().CheckCompletion(22);
  device().Wait(1);
  EXPECT_FALSE(ResultShown());
  EXPECT_FALSE(s().game.meTurn);
}

TEST_F(Completion, NinthPlacementMovesThePlacerOnAtOnce) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 2, 4, 6, 8, 10, 12, 14}, {}), {1, 1, 0, 8}, {2, 1, 0, 0}, true);
  // The ninth stone closes no mill. Blue goes on to moving in the same hand-over, while Red, with
  // nothing placed yet, still has to place.
  s().ClickBoard(19);
  EXPECT_EQ(s().game.meStep, 2);
  EXPECT_EQ(Instruction(), "Red : Place stone");
}

TEST_F(Completion, DefenderDownToThreeHopsFromTheNextHandOver) {
  Open(kOffline1vs1, {1});
  Position("2.2.2...................", {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  // Point 10 is empty and part of no mill, so this call is a plain hand-over to Red, whose three
  // stones take it from phase 2 to 3.
  s().CheckCompletion(10);
  EXPECT_EQ(s().game.opponentStep, 3);
  EXPECT_EQ(Instruction(), "Red : Hop stone");
  EXPECT_TRUE(StoneEnabled(0));
}

TEST_F(Completion, OnlyOnePhaseChangePerHandOver) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 2, 4, 6, 8, 10, 12, 14}, {16, 18, 20}), {1, 1, 0, 8}, {2, 2, 0, 9}, true);
  s().ClickBoard(19);
  EXPECT_EQ(s().game.meStep, 2);
  // Red has three stones and would be due to hop, but Blue's change of phase was the one change of
  // this hand-over.
  EXPECT_EQ(s().game.opponentStep, 2);
  EXPECT_EQ(Instruction(), "Red : Move stone");
  s().MoveBlock(16, 15);  // Red moves; the next hand-over is after Blue acts
  EXPECT_EQ(s().game.opponentStep, 2);
  // Blue's move hands over to Red with no other change pending, and now Red's phase rises to 3.
  s().MoveBlock(0, 1);
  EXPECT_EQ(s().game.opponentStep, 3);
}

struct HandOverCase {
  int mode;
  int step;
  const char* text;
  bool ownStonesEnabled;
};

TEST_F(Completion, TurnToMeWritesThePhaseTextOfEachMode) {
  const HandOverCase cases[] = {
      {kOffline1vsAI, 1, "Place stone", false},     {kOffline1vsAI, 2, "Move stone", true},
      {kOffline1vsAI, 3, "Hop stone", true},        {kOffline1vs1, 1, "Blue : Place stone", false},
      {kOffline1vs1, 2, "Blue : Move stone", true}, {kOffline1vs1, 3, "Blue : Hop stone", true},
      {kOnlineAnyone, 1, "Place stone", false},     {kOnlineFriend, 2, "Move stone", true},
      {kOnlineAnyone, 3, "Hop stone", true},
  };
  for (const auto& c : cases) {
    Open(c.mode, {1, 1});
    // Red has just acted on 8. Blue has four stones, so phase 2 is not raised to 3 by the
    // hand-over. While placing, its own stones stay untouchable, because a tap then means an empty
    // point.
    Position(BoardOf({0, 4, 10, 13}, {8}), {1, c.step, 0, c.step == 1 ? 4 : 9}, {2, 2, 0, 9},
             false);
    s().CheckCompletion(8);
    EXPECT_TRUE(s().game.meTurn);
    EXPECT_EQ(Instruction(), c.text) << "mode " << c.mode << " step " << c.step;
    EXPECT_EQ(StoneEnabled(0), c.ownStonesEnabled) << "mode " << c.mode << " step " << c.step;
    EXPECT_FALSE(StoneEnabled(8));
  }
}

TEST_F(Completion, TurnToOpponentWritesTheOpponentTextOfEachMode) {
  const std::tuple<int, int, const char*, bool> cases[] = {
      {kOffline1vs1, 1, "Red : Place stone", false},
      {kOffline1vs1, 2, "Red : Move stone", true},
      {kOffline1vs1, 3, "Red : Hop stone", true},
      {kOffline1vsAI, 2, "Wait for opponent", false},
      {kOnlineAnyone, 2, "Wait for opponent", false},
  };
  for (const auto& [mode, step, text, redEnabled] : cases) {
    Open(mode, {1, 1});
    // The mirror of the test above: Red has the four stones, and Blue's action on 0 hands the turn
    // over. Red's stones can be touched only where both sides play on this device.
    Position(BoardOf({0}, {8, 10, 12, 14}), {1, 2, 0, 9}, {2, step, 0, step == 1 ? 4 : 9}, true);
    s().CheckCompletion(0);
    EXPECT_FALSE(s().game.meTurn);
    EXPECT_EQ(Instruction(), text) << "mode " << mode << " step " << step;
    EXPECT_EQ(StoneEnabled(8), redEnabled) << "mode " << mode << " step " << step;
    EXPECT_FALSE(StoneEnabled(0));
    EXPECT_EQ(AiPending(), mode == kOffline1vsAI);
  }
}

TEST_F(Completion, DoubleMillAnimatesTheMovedStoneTwice) {
  Open(kOffline1vs1, {1});
  // A hop into 1 closes the row 0-1-2 and the column 1-4-7 at once.
  Position(BoardOf({0, 2, 4, 7, 23}, {10, 13, 16, 19}), {1, 3, 0, 9}, {2, 2, 0, 9}, true);
  s().MoveBlock(23, 1);
  // Two mills at once still earn a single removal, though the sound plays for both: 2 * 3 = 6
  // clips.
  EXPECT_EQ(s().game.meRemoveStep, 1);
  EXPECT_EQ(Played("mill"), 6);
  float start = s().bdhList[1]->bh->node().localScale.x;
  device().Wait(0.3 + 0.7);
  // One second in, the pulse has reached 1.5 times the stone's own scale.
  EXPECT_NEAR(s().bdhList[0]->bh->node().localScale.x, start * 1.5f, 1e-3);
  device().Wait(0.5);
  // Stone 1 is in both mills and is animated twice, yet must end at the scale it started from, not
  // at one multiplied by two pulses.
  EXPECT_NEAR(s().bdhList[1]->bh->node().localScale.x, start, 1e-4);
}

}  // namespace
}  // namespace morris
