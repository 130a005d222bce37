// A peer that sends what an honest device never would: an action from the side not to act, in the
// wrong phase or out of range, a call for both sent to one device only, the host's set-up calls
// sent to the host or sent again. Each is refused by exactly the devices it reaches, and neither
// board, turn, record nor countdown moves.
#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

using automation::SidePosition;
using platform::CallArgs;
using platform::CallTarget;

// The host A (colour 1, stones on 1 and 2) is to act while both place; B has 8 and 11.
const char* const kBoard = ".11.....2..2............";

class HostilePeer : public Online {
 protected:
  void SetUp() override {
    StartGame(1);
    HostToAct(kBoard, {1, 1, 0, 2}, {2, 1, 0, 2});
    Wait(5);
  }
  void Send(const std::string& from, CallTarget target, const std::string& method,
            const CallArgs& args) {
    group().ClientOf(from).SendCall(target, method, args);
    Frame();
    Frame();
  }
  std::size_t Dropped(const std::string& device) { return D(device).app().droppedCalls(); }
};

struct WrongCall {
  const char* name;
  const char* from;
  CallTarget target;
  const char* method;
  CallArgs args;
  int refusedByA, refusedByB;
  friend void PrintTo(const WrongCall& c, std::ostream* os) { *os << c.name; }
};

class Refused : public HostilePeer, public ::testing::WithParamInterface<WrongCall> {};

TEST_P(Refused, IsDroppedWhereItArrivesAndNothingMoves) {
  const WrongCall& c = GetParam();
  std::size_t droppedA = Dropped("A"), droppedB = Dropped("B");
  std::string recordA = Play("A").game.sRecord, recordB = Play("B").game.sRecord;
  Send(c.from, c.target, c.method, c.args);
  EXPECT_EQ(Dropped("A") - droppedA, std::size_t(c.refusedByA));
  EXPECT_EQ(Dropped("B") - droppedB, std::size_t(c.refusedByB));
  EXPECT_EQ(Board("A"), kBoard);
  EXPECT_EQ(Board("B"), kBoard);
  EXPECT_TRUE(Play("A").game.meTurn);
  EXPECT_FALSE(Play("B").game.meTurn);
  EXPECT_EQ(Play("A").game.sRecord, recordA);
  EXPECT_EQ(Play("B").game.sRecord, recordB);
  EXPECT_EQ(Play("A").game.meBlockColor, 1);
  EXPECT_EQ(Play("B").game.meBlockColor, 2);
  EXPECT_EQ(Text("A", "RemainedSecondText"), "55");
  EXPECT_EQ(Text("B", "RemainedSecondText"), "55") << "both show the time of whoever acts";
  EXPECT_EQ(Text("A", "OpponentWinCountText"), "0");
  EXPECT_EQ(Text("B", "OpponentWinCountText"), "0");
  EXPECT_EQ(Screen("A"), "PlayScene");
  EXPECT_EQ(Screen("B"), "PlayScene");
}

constexpr auto kAll = CallTarget::kAll;
constexpr auto kOther = CallTarget::kOther;

const WrongCall kWrongCalls[] = {
    // The side that is not to act.
    {"PlacementByTheWaitingSide", "B", kAll, "ClickBoard", {5}, 1, 1},
    {"RemovalByTheWaitingSide", "B", kAll, "RemoveBlock", {1}, 1, 1},
    {"CountdownRestartedByTheWaitingSide", "B", kOther, "ResetAndStartOpponentCountdown", {}, 1, 0},
    // The phase or the board forbids it.
    {"StepWhilePlacing", "A", kAll, "MoveBlock", {2, 3}, 1, 1},
    {"RemovalWithoutAMill", "A", kAll, "RemoveBlock", {8}, 1, 1},
    {"PlacementOnAStone", "A", kAll, "ClickBoard", {8}, 1, 1},
    // Outside the ranges of the calls.
    {"PointPastTheLast", "A", kAll, "ClickBoard", {24}, 1, 1},
    {"PointBeforeTheFirst", "A", kAll, "ClickBoard", {-1}, 1, 1},
    {"TargetPastTheLast", "A", kAll, "MoveBlock", {2, 24}, 1, 1},
    {"ColourPastTheLast", "A", kOther, "SetBlockColor", {3}, 0, 1},
    {"NegativeWinCount", "A", kOther, "SetOpponentWinCount", {-1}, 0, 1},
    {"MissingArgument", "A", kAll, "ClickBoard", {}, 1, 1},
    {"TextForAPoint", "A", kAll, "ClickBoard", {std::string("5")}, 1, 1},
    {"UnknownCall", "A", kAll, "ShowWinResult", {}, 1, 1},
    // A call for both boards sent to one.
    {"PlacementToTheOtherOnly", "A", kOther, "ClickBoard", {5}, 0, 1},
    {"WinCountToBoth", "A", kAll, "SetOpponentWinCount", {4}, 1, 1},
    // The host's set-up: never taken by the host, and taken once per game by the other.
    {"ColourToTheHost", "B", kOther, "SetBlockColor", {2}, 1, 0},
    {"TurnToTheHost", "B", kOther, "MakeOpponentTurn", {}, 1, 0},
    {"CountdownToTheHost", "B", kOther, "HideMeCountdown", {}, 1, 0},
    {"ColourAgain", "A", kOther, "SetBlockColor", {1}, 0, 1},
    {"TurnAgain", "A", kOther, "MakeMeTurn", {}, 0, 1},
    {"CountdownAgain", "A", kOther, "ShowMeCountdown", {}, 0, 1},
    // What belongs to a finished game.
    {"RematchDuringTheGame", "A", kOther, "ReceiveRematch", {}, 0, 1},
    {"ReloadDuringTheGame", "A", kAll, "ReloadPlayScene", {}, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Calls, Refused, ::testing::ValuesIn(kWrongCalls),
                         [](const auto& info) { return std::string(info.param.name); });

struct EdgeCall {
  const char* name;
  CallArgs args;
  const char* after;
  friend void PrintTo(const EdgeCall& c, std::ostream* os) { *os << c.name; }
};

class RangeEdge : public HostilePeer, public ::testing::WithParamInterface<EdgeCall> {};

TEST_P(RangeEdge, FirstAndLastPointsAreTakenOnBothBoards) {
  const EdgeCall& c = GetParam();
  Send("A", kAll, "ClickBoard", c.args);
  EXPECT_EQ(Dropped("A") + Dropped("B"), 0u);
  EXPECT_EQ(Board("A"), c.after);
  EXPECT_EQ(Board("B"), c.after);
}

INSTANTIATE_TEST_SUITE_P(Points, RangeEdge,
                         ::testing::Values(EdgeCall{"First", {0}, "111.....2..2............"},
                                           EdgeCall{"Last", {23}, ".11.....2..2...........1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostilePeer, LargestWinCount_IsShownByTheOtherDevice) {
  Send("A", kOther, "SetOpponentWinCount", {2147483647});
  EXPECT_EQ(Dropped("B"), 0u);
  EXPECT_EQ(Text("B", "OpponentWinCountText"), "2147483647");
}

TEST_F(HostilePeer, SecondActionInOneTurn_IsRefusedOnBoth) {
  group().ClientOf("A").SendCall(kAll, "ClickBoard", {5});
  Send("A", kAll, "ClickBoard", {6});
  std::string after = kBoard;
  after[5] = '1';
  EXPECT_EQ(Board("A"), after);
  EXPECT_EQ(Board("B"), after);
  EXPECT_EQ(Dropped("A"), 1u);
  EXPECT_EQ(Dropped("B"), 1u);
  EXPECT_FALSE(Play("A").game.meTurn);
  EXPECT_TRUE(Play("B").game.meTurn);
}

// The guest's screen open before the host's set-up has reached it (its own reload stands in for
// a set-up still on its way): a turn before the colour is refused, so the turn sent after the
// colour still counts.
TEST_F(HostilePeer, TurnBeforeTheColour_IsRefusedAndTheLaterTurnTaken) {
  D("B").app().LoadScreen("PlayScene");
  Frame();
  Frame();
  ASSERT_EQ(Play("B").game.meBlockColor, 0);
  struct Step {
    const char* method;
    CallArgs args;
    std::size_t dropped;
    int meColor;
    bool meTurn;
  };
  const Step steps[] = {
      {"MakeMeTurn", {}, 1, 0, false},
      {"SetBlockColor", {2}, 1, 2, false},
      {"MakeOpponentTurn", {}, 1, 2, false},
      {"MakeMeTurn", {}, 2, 2, false},
  };
  std::size_t dropped = Dropped("B");
  for (const Step& step : steps) {
    Send("A", kOther, step.method, step.args);
    EXPECT_EQ(Dropped("B") - dropped, step.dropped) << step.method;
    EXPECT_EQ(Play("B").game.meBlockColor, step.meColor) << step.method;
    EXPECT_EQ(Play("B").game.meTurn, step.meTurn) << step.method;
  }
  EXPECT_EQ(Text("B", "InstructionText"), "Wait for opponent");
}

TEST_F(HostilePeer, OwnCopyOfACallForTheOther_IsRefusedBySenderTakenByTheOther) {
  server().EchoCallsForTheOther(true);
  Send("A", kOther, "SetOpponentWinCount", {6});
  Send("B", kOther, "ResetAndStartOpponentCountdown", {});
  EXPECT_EQ(Text("A", "OpponentWinCountText"), "0");
  EXPECT_EQ(Text("B", "OpponentWinCountText"), "6");
  EXPECT_EQ(Dropped("A"), 2u) << "its own win count, and B's countdown call while A acts";
  EXPECT_EQ(Dropped("B"), 1u) << "its own countdown call";
  EXPECT_EQ(Text("A", "RemainedSecondText"), "55");
}

}  // namespace
}  // namespace morris::testing
