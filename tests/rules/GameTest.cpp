// The game as a value: what Apply makes of one action on a small board, and which actions the
// side to act has.
#include <gtest/gtest.h>

#include "Rules/BoardText.h"
#include "Rules/Game.h"
#include "automation/Position.h"

namespace morris {
namespace {

using Kind = GameEvent::Kind;

using automation::SidePosition;

// The sides as {colour, step, remove step, stones placed}.
Game GameOf(const std::string& board, SidePosition me, SidePosition opponent, bool meTurn,
            Seating seating = {}) {
  // Me and the opponent are given apart from the board: stones placed is a number of its own and
  // is not counted from the text, so a nearly empty board can belong to a side that has placed
  // four.
  return automation::GameOf({board, me, opponent, meTurn}, seating);
}

std::string BoardOf(const Game& game) { return BoardText(game.board); }

// Keeps the order of the events but drops their points, sides and delays, which
// EventsSayWhereAndWhoAndHowLong checks.
std::vector<Kind> KindsOf(const std::vector<GameEvent>& events) {
  std::vector<Kind> kinds;
  for (const GameEvent& e : events) kinds.push_back(e.kind);
  return kinds;
}

struct ApplyCase {
  const char* why;
  Game before;
  Action action;
  std::string board;         // after
  std::vector<Kind> events;  // in order
  bool meTurnAfter;
  byte meStep, opponentStep;  // after
  // 0 means no removal is due, 1 that stones outside mills may be taken, 2 that any opposing stone
  // may.
  byte meRemoveStep, opponentRemoveStep;
  bool ended;
};

// Step 1 is placing, 2 is stepping to neighbours and 3 is hopping. These two sides have placed
// four stones, so one more doesn't end their placing.
constexpr SidePosition kBluePlacing{1, 1, 0, 4};
constexpr SidePosition kRedPlacing{2, 1, 0, 4};
constexpr SidePosition kBlueStepping{1, 2, 0, 9};
constexpr SidePosition kRedStepping{2, 2, 0, 9};

// The events show the order of judging: first the stone, then the mills it closed, then the end of
// the game or a removal, and otherwise phase changes and the handover. The turn stays with the
// acting side when a removal is due and when the game ends.
TEST(Game, ApplyPutsTheStoneThenJudges) {
  // Some rows turn on a detail. The hop from 23 to 1 fills 0-1-2 and 1-4-7, giving two mill events
  // but one removal. In the row where a defender starts hopping both sides have three stones, yet
  // only the defender goes to step 3. Of the two rows with shut-in stones, four stones lose, while
  // a side cut down to three may hop and so plays on. When a removal is made, the remover's own
  // step is cleared and the other side's value stays.
  const ApplyCase cases[] = {
      {"a placement hands the turn over",
       GameOf("1.......................", kBluePlacing, kRedPlacing, true),
       Action::Place(5),
       "1....1..................",
       {Kind::kPlaced, Kind::kTurnHandedOver},
       false,
       1,
       1,
       0,
       0,
       false},
      {"a mill asks for a removal of a stone outside mills",
       GameOf("11..2.2.................", kBluePlacing, kRedPlacing, true),
       Action::Place(2),
       "111.2.2.................",
       {Kind::kPlaced, Kind::kMillClosed, Kind::kRemovalDue},
       true,
       1,
       1,
       1,
       0,
       false},
      {"a mill against stones that all stand in mills lets any of them go",
       GameOf("11...................222", kBluePlacing, kRedPlacing, true),
       Action::Place(2),
       "111..................222",
       {Kind::kPlaced, Kind::kMillClosed, Kind::kRemovalDue},
       true,
       1,
       1,
       2,
       0,
       false},
      {"the computer's mill is its own removal",
       GameOf("1..22...................", kBluePlacing, kRedPlacing, false),
       Action::Place(5),
       "1..222..................",
       {Kind::kPlaced, Kind::kMillClosed, Kind::kRemovalDue},
       false,
       1,
       1,
       0,
       1,
       false},
      {"a hop into two lines closes two mills",
       GameOf("1.1.1..1..2..2..2..2...1", {1, 3, 0, 9}, kRedStepping, true),
       Action::Move(23, 1),
       "111.1..1..2..2..2..2....",
       {Kind::kMoved, Kind::kMillClosed, Kind::kMillClosed, Kind::kRemovalDue},
       true,
       3,
       2,
       1,
       0,
       false},
      {"the ninth stone ends placing for its side",
       GameOf("1.......2.......2...2..2", {1, 1, 0, 8}, {2, 2, 0, 9}, true),
       Action::Place(5),
       "1....1..2.......2...2..2",
       {Kind::kPlaced, Kind::kPhaseChanged, Kind::kTurnHandedOver},
       false,
       2,
       2,
       0,
       0,
       false},
      {"a defender down to three stones starts hopping",
       GameOf("11.1.....2.....2.....2..", kBlueStepping, kRedStepping, true),
       Action::Move(3, 4),
       "11..1....2.....2.....2..",
       {Kind::kMoved, Kind::kPhaseChanged, Kind::kTurnHandedOver},
       false,
       2,
       3,
       0,
       0,
       false},
      {"a mill against three stones wins",
       GameOf("11.....2......12.2......", kBlueStepping, kRedStepping, true),
       Action::Move(14, 2),
       "111....2.......2.2......",
       {Kind::kMoved, Kind::kMillClosed, Kind::kGameEnded},
       true,
       2,
       2,
       0,
       0,
       true},
      {"four stones shut in lose by blockade",
       GameOf("212.1....1....1......212", kBlueStepping, kRedStepping, true),
       Action::Move(4, 7),
       "212....1.1....1......212",
       {Kind::kMoved, Kind::kGameEnded},
       true,
       2,
       2,
       0,
       0,
       true},
      {"shut in but down to three stones, a defender hops on",
       GameOf("212......1....1......212", {1, 2, 1, 9}, kRedStepping, true),
       Action::Remove(23),
       "212......1....1......21.",
       {Kind::kRemoved, Kind::kPhaseChanged, Kind::kTurnHandedOver},
       false,
       2,
       3,
       0,
       0,
       false},
      {"a removal clears the remover's step and hands the turn over",
       GameOf("2.1.....................", {1, 1, 1, 4}, {2, 1, 1, 4}, true),
       Action::Remove(0),
       "..1.....................",
       {Kind::kRemoved, Kind::kTurnHandedOver},
       false,
       1,
       1,
       0,
       1,
       false},
  };
  for (const auto& c : cases) {
    AppliedAction applied = Apply(c.before, c.action);
    const Game& g = applied.game;
    EXPECT_EQ(BoardOf(g), c.board) << c.why;
    EXPECT_EQ(KindsOf(applied.events), c.events) << c.why;
    EXPECT_EQ(g.meTurn, c.meTurnAfter) << c.why;
    EXPECT_EQ(g.meStep, c.meStep) << c.why;
    EXPECT_EQ(g.opponentStep, c.opponentStep) << c.why;
    EXPECT_EQ(g.meRemoveStep, c.meRemoveStep) << c.why;
    EXPECT_EQ(g.opponentRemoveStep, c.opponentRemoveStep) << c.why;
    EXPECT_EQ(g.gameEnded, c.ended) << c.why;
    // Holds for each kind of action: the point is now taken, the moved stone has left its start,
    // or the removed stone is gone. It would catch an Apply that returned the board unchanged.
    EXPECT_FALSE(IsLegal(g, c.action)) << c.why << ": the same action twice";
  }
}

TEST(Game, EventsSayWhereAndWhoAndHowLong) {
  Game mill = GameOf("11.....2......12.2......", kBlueStepping, kRedStepping, true);
  std::vector<GameEvent> events = Apply(mill, Action::Move(14, 2)).events;
  // The checks below index into the list, so a wrong count has to stop the test here.
  ASSERT_EQ(events.size(), 3u);
  // For a move, point is where the stone came from and to is where it went.
  EXPECT_EQ(events[0], (GameEvent{.kind = Kind::kMoved, .me = true, .point = 14, .to = 2}));
  // For a mill, point is the stone that closed it and line holds its two partners: 2 with 0 and 1.
  EXPECT_EQ(events[1],
            (GameEvent{.kind = Kind::kMillClosed, .me = true, .point = 2, .line = {0, 1}}));
  // A win by a mill carries a delay of 1.5 seconds; the win by blockade below carries 0.5.
  EXPECT_EQ(events[2], (GameEvent{.kind = Kind::kGameEnded, .me = true, .delaySeconds = 1.5f}));

  Game blockade = GameOf("212.1....1....1......212", kBlueStepping, kRedStepping, true);
  EXPECT_EQ(Apply(blockade, Action::Move(4, 7)).events.back().delaySeconds, 0.5f);

  // Who moves on to which phase: the mover out of placing, the defender to hops.
  Game ninth = GameOf("1.......2.......2...2..2", {1, 1, 0, 8}, kRedStepping, true);
  // Index 1 lies between the placement and the handover. Here me is the side whose phase changes,
  // which is the mover.
  EXPECT_EQ(Apply(ninth, Action::Place(5)).events.at(1),
            (GameEvent{.kind = Kind::kPhaseChanged, .me = true, .step = 2}));
  Game fourth = GameOf("11.1.....2.....2.....2..", kBlueStepping, kRedStepping, true);
  // This time the phase changes for the side that did not move, so me is false although Blue
  // acted.
  EXPECT_EQ(Apply(fourth, Action::Move(3, 4)).events.at(1),
            (GameEvent{.kind = Kind::kPhaseChanged, .me = false, .step = 3}));

  Game handOver = GameOf("1.......................", kBluePlacing, kRedPlacing, true);
  // The handover names the side that receives the turn, not the one that gives it up.
  EXPECT_EQ(Apply(handOver, Action::Place(5)).events.back(),
            (GameEvent{.kind = Kind::kTurnHandedOver, .me = false}));
}

// In a game for two at one device the first token says t1 or t2 for Blue or Red; from the second
// token on, m and o name the sides as in any other game.
TEST(Game, RecordNamesTheSideAndTheFirstPlayerOfATwoPlayerGame) {
  struct RecordCase {
    const char* why;
    Seating seating;
    bool meTurn;
    const char* record;
  };
  const RecordCase cases[] = {
      {"this device's player begins", {}, true, "m-p-5,o-p-6"},
      {"the other side begins", {}, false, "o-p-5,m-p-6"},
      {"Blue begins at one device", {.twoPlayersHere = true}, true, "t1-p-5,o-p-6"},
      {"Red begins at one device", {.twoPlayersHere = true}, false, "t2-p-5,m-p-6"},
  };
  for (const auto& c : cases) {
    // No stones are placed yet, and meTurn decides who begins and so which side the first token
    // names.
    Game game = GameOf("........................", {1, 1, 0, 0}, {2, 1, 0, 0}, c.meTurn, c.seating);
    game = Apply(game, Action::Place(5)).game;
    game = Apply(game, Action::Place(6)).game;
    EXPECT_EQ(game.sRecord, c.record) << c.why;
  }
  Game moves = GameOf("1.......................", kBlueStepping, kRedStepping, true);
  // Starts from a record that already has a token, so the move must be added after a comma and not
  // replace it.
  moves.sRecord = "m-p-0";
  moves = Apply(moves, Action::Move(0, 1)).game;
  EXPECT_EQ(moves.sRecord, "m-p-0,m-v-0-1");
}

// Most rows break a single rule. In Move(1, 2), for instance, point 2 is empty and next to 1, so
// ownership of the stone is what refuses it.
TEST(Game, RefusedActionsChangeNothing) {
  const Game placing = GameOf("12......................", kBluePlacing, kRedPlacing, true);
  const Game stepping = GameOf("12.....................2", kBlueStepping, kRedStepping, true);
  // All red stones stand in the mill 3-4-5, yet the remove step is set to 1. The step decides, not
  // the board, so Remove(3) is refused.
  const Game removing = GameOf("111222..1...............", {1, 1, 1, 5}, kRedPlacing, true);
  Game ended = placing;
  // Place(5) would be legal in the game this was copied from, so the refusal can come only from
  // the stop.
  ended.Stop();
  const struct {
    const char* why;
    Game game;
    Action action;
  } cases[] = {
      {"onto an occupied point", placing, Action::Place(1)},
      {"off the board", placing, Action::Place(24)},
      {"a move while placing", placing, Action::Move(0, 9)},
      {"a step to no neighbour", stepping, Action::Move(0, 4)},
      {"a step of the other side's stone", stepping, Action::Move(1, 2)},
      {"a removal while none is due", stepping, Action::Remove(1)},
      {"a placement while a removal is due", removing, Action::Place(10)},
      {"a removal from a mill while only stones outside mills may go", removing, Action::Remove(3)},
      {"any action once the game has ended", ended, Action::Place(5)},
  };
  for (const auto& c : cases) {
    AppliedAction applied = Apply(c.game, c.action);
    EXPECT_TRUE(applied.events.empty()) << c.why;
    // Compares the whole game and not just the board, so a refused action can't leave a change in
    // the turn or the steps either.
    EXPECT_EQ(applied.game, c.game) << c.why;
  }
}

// Red closes 3-4-5 from a remote device. The removal it owes is kept in opponentRemovalDue, and
// opponentRemoveStep stays 0, unlike the computer's mill in the table above.
TEST(Game, OnlineTheOpponentsRemovalIsOnlyChecked) {
  const Seating online{.opponentRemote = true};
  Game game = GameOf("1..22.......1...........", kBluePlacing, kRedPlacing, false, online);
  AppliedAction mill = Apply(game, Action::Place(5));
  EXPECT_EQ(mill.game.opponentRemoveStep, 0);
  EXPECT_EQ(mill.game.opponentRemovalDue, 1);
  // ActingSide shows the due removal as an ordinary remove step, which lets the same legality
  // check accept Remove(12).
  EXPECT_EQ(mill.game.ActingSide().removeStep, 1);
  AppliedAction removal = Apply(mill.game, Action::Remove(12));
  EXPECT_EQ(KindsOf(removal.events), (std::vector<Kind>{Kind::kRemoved, Kind::kTurnHandedOver}));
  // Cleared once the removal is made; otherwise a second one would still be due.
  EXPECT_EQ(removal.game.opponentRemovalDue, 0);
}

// Ties the two functions together: the list must match in content and order, and Apply must accept
// each action on it.
TEST(Game, LegalActionsAreWhatApplyTakes) {
  const struct {
    const char* why;
    Game game;
    std::vector<Action> actions;
  } cases[] = {
      {"placements on every empty point",
       GameOf("1111111111.1111111111112", {1, 1, 0, 4}, kRedPlacing, true),
       {Action::Place(10)}},
      {"steps to empty neighbours",
       GameOf("1.2.....................", kBlueStepping, kRedStepping, true),
       {Action::Move(0, 1), Action::Move(0, 9)}},
      {"removals of stones outside mills",
       GameOf("111222..2...............", {1, 2, 1, 9}, kRedStepping, true),
       {Action::Remove(8)}},
      {"nothing once the game has ended",
       [] {
         Game g = GameOf("1.2.....................", kBlueStepping, kRedStepping, true);
         g.Stop();
         return g;
       }(),
       {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LegalActions(c.game), c.actions) << c.why;
    // An empty event list is how Apply refuses, so any event shows that the action was taken.
    for (const Action& a : c.actions) EXPECT_FALSE(Apply(c.game, a).events.empty()) << c.why;
  }
}

// The stones of 3-4-5 already lie on the board and the judge is told to look at point 4, the
// middle of the line. It reports the mill and the removal due, with no event for a stone being
// placed.
TEST(Game, JudgeAfterHandsOverWithoutAnAction) {
  Game game = GameOf("1..222..................", {1, 1, 0, 1}, {2, 1, 0, 3}, false);
  AppliedAction judged = JudgeAfter(game, 4);
  EXPECT_EQ(KindsOf(judged.events), (std::vector<Kind>{Kind::kMillClosed, Kind::kRemovalDue}));
  EXPECT_EQ(judged.game.opponentRemoveStep, 1);
  // Judging changes the steps but never moves a stone.
  EXPECT_EQ(BoardOf(judged.game), BoardOf(game));
}

}  // namespace
}  // namespace morris
