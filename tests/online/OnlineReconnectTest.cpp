// A dropped link in an online game on the in-memory service, beyond the table of
// LinkScenarioTest.cpp: the board closed while the link is down, the window over as a leave
// (also for a killed device), the turn clocks running on through the drop.
#include "BoardOf.h"
#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

using platform::headless::MemoryRoomServer;

const char* const kNetworkMessage = "Check <br>your network connection";

// On its turn, with its link down: a placement, a step and a removal by touch are each refused
// on the spot (the stone goes back where it stood, nothing waits to be sent), and taken once
// the link is back.
TEST_F(Online, WhileItsLinkIsDown_TheBoardRefusesThePlayersMove_AndTakesItOnceBack) {
  struct Case {
    const char* name;
    std::string board;
    automation::SidePosition host, other;
    const char* action;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"a placement", BoardOf({}, {}), {1, 1, 0, 0}, {2, 1, 0, 0}, "tap 0", BoardOf({0}, {})},
      {"a step",
       BoardOf({0, 1, 9}, {21, 22, 23}),
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       "drag 9 10",
       BoardOf({0, 1, 10}, {21, 22, 23})},
      {"a removal",
       BoardOf({0, 1, 2}, {21, 22}),
       {1, 1, 1, 3},
       {2, 1, 0, 2},
       "tap 21",
       BoardOf({0, 1, 2}, {22})},
  };
  StartGame(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostToAct(c.board, c.host, c.other);
    // A removal due: the other's stones take touches.
    if (c.host.removeStep != 0) Play("A").EnableOrDisableEqualColorBlockColliders(2, true);
    server().Blip(group().ClientOf("A"), 2);
    Wait(0.1);
    ASSERT_EQ(Text("A", "ToastText"), "Reconnecting...");
    Act("A", "B", c.action);
    EXPECT_FALSE(Play("A").ActionPending()) << "nothing waits to be sent";
    if (const BoardHandler* point = Play("A").bdhList[9]; point->bh) {
      EXPECT_EQ(point->bh->node().localPosition.x, Play("A").PointPosition(9).x)
          << "the dragged stone went back";
    }
    Wait(2);
    ASSERT_EQ(Text("A", "ToastText"), "");
    EXPECT_EQ(Board("A"), c.board);
    EXPECT_EQ(Board("B"), c.board);
    Act("A", "B", c.action);
    EXPECT_EQ(Board("A"), c.after);
    EXPECT_EQ(Board("B"), c.after);
  }
}

struct CatchUpCase {
  const char* name;
  std::vector<const char*> before, missed;  // the actions before the drop, and during it
  std::string board;
  std::vector<std::string> said;  // what a screen reader is told of the missed actions
  friend void PrintTo(const CatchUpCase& c, std::ostream* os) { *os << c.name; }
};

class CatchUp : public Online, public ::testing::WithParamInterface<CatchUpCase> {};

// What the other did while this device's link was down is drawn at once when the link is back,
// as a rebuilt game: the same board, record and turn as on the other device, and none of the
// moves' animations or sounds. Also for a drop as the game begins, whose set-up the screen
// takes as ever.
TEST_P(CatchUp, WhatTheLinkMissedIsDrawnAtOnce_WithoutTheMovesAnimations) {
  const CatchUpCase& c = GetParam();
  StartGame(1);
  for (const char* action : c.before) Act("A", "B", action);
  server().Blip(group().ClientOf("B"), 2);
  Wait(0.1);
  for (const char* action : c.missed) Act("A", "B", action);
  ASSERT_EQ(Board("A"), c.board);
  D("B").audio.played.clear();
  const std::size_t announced = D("B").app().announcedCount();
  ASSERT_TRUE(Eventually(5, [&] { return Text("B", "ToastText").empty(); }));
  EXPECT_EQ(Board("B"), Board("A"));
  EXPECT_EQ(Play("B").game.sRecord, Mirrored(Play("A").game.sRecord));
  EXPECT_TRUE(Play("B").game.meTurn);
  EXPECT_EQ(Text("B", "InstructionText"), "Place stone");
  EXPECT_EQ(D("B").app().tweens().PlayingCount(), 0u) << "no move is played out";
  EXPECT_TRUE(D("B").audio.played.empty()) << "no move's sound: " << D("B").audio.played[0];
  const std::vector<std::string> said = D("B").app().AnnouncedSince(announced);
  for (const std::string& line : c.said) {
    EXPECT_NE(std::find(said.begin(), said.end(), line), said.end())
        << "still said to a screen reader: " << line << " / " << ::testing::PrintToString(said);
  }
  Act("A", "B", "tap 23");
  EXPECT_NE(Board("B"), c.board) << "play goes on";
  EXPECT_EQ(Board("B"), Board("A"));
}

INSTANTIATE_TEST_SUITE_P(BackFromADrop, CatchUp,
                         ::testing::Values(CatchUpCase{"AMillClosedAndAStoneTaken",
                                                       {"tap 0", "tap 21", "tap 1", "tap 22"},
                                                       {"tap 2", "tap 21"},
                                                       BoardOf({0, 1, 2}, {22}),
                                                       {"Your opponent placed a stone on g1.",
                                                        "Your opponent removed the stone on a7."}},
                                           CatchUpCase{"TheFirstStoneAsTheGameBegins",
                                                       {},
                                                       {"tap 0"},
                                                       BoardOf({0}, {}),
                                                       {"Your opponent placed a stone on a1."}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Online, DropLongerThanTheWindow_TheOtherWinsAndTheDroppedShowsTheNetworkMessage) {
  StartGame(1);
  Act("A", "B", "tap 0");
  server().Blip(group().ClientOf("B"), MemoryRoomServer::kWindowSeconds + 5);
  Wait(5.5);
  EXPECT_EQ(Text("A", "ToastText"), "Opponent reconnecting 15") << "a second less every second";
  Wait(MemoryRoomServer::kWindowSeconds - 5.5 + 0.2);
  EXPECT_EQ(Text("A", "InstructionText"), "Opponent get out");
  EXPECT_EQ(D("A").prefs.GetInt("OnlineAnyoneWinCount"), 1);
  EXPECT_EQ(Text("A", "ToastText"), "");
  EXPECT_EQ(Text("B", "InstructionText"), kNetworkMessage);
  EXPECT_EQ(D("B").prefs.GetInt("OnlineAnyoneLoseCount"), 0);
  Wait(6);
  EXPECT_EQ(Text("B", "InstructionText"), kNetworkMessage) << "no way back after the window";
}

TEST_F(Online, KilledLongerThanTheWindow_TheOtherWins_AndTheNextRunCannotResume) {
  server().SetWindow(3);
  StartGame(1);
  Act("A", "B", "tap 0");
  ASSERT_FALSE(D("A").prefs.GetString("OnlineGame").empty()) << "the game under way is kept";
  group().Kill("A");
  ASSERT_EQ(server().Rooms().at(0).host, "A") << "the kept seat is still the host's";
  Wait(3.2);
  EXPECT_EQ(Text("B", "InstructionText"), "Opponent get out");
  for (const auto& room : server().Rooms()) EXPECT_EQ(room.host, "") << "the host's seat is gone";
  Relaunch("A", 1);
  EXPECT_EQ(Text("A", "InstructionText"), "The game could not <br>be resumed");
  EXPECT_EQ(D("A").prefs.GetString("OnlineGame"), "");
}

TEST_F(Online, TheTurnClockRunsOnThroughADrop_AndTheMoveItForcesIsMadeWithTheLinkBack) {
  server().SetWindow(90);
  StartGame(1);
  ASSERT_TRUE(Play("A").game.meTurn);
  const int before = std::stoi(Text("A", "RemainedSecondText"));
  server().Blip(group().ClientOf("A"), 70);
  Wait(30);
  EXPECT_LE(std::stoi(Text("A", "RemainedSecondText")), before - 29)
      << "the dropped device's own clock runs";
  Wait(31);
  const std::string empty(24, '.');
  EXPECT_EQ(Board("A"), empty) << "its time ran out; the move waits for the link";
  EXPECT_EQ(Board("B"), empty);
  Wait(10);
  const std::string board = Board("A");
  EXPECT_EQ(board, Board("B"));
  EXPECT_EQ(std::count(board.begin(), board.end(), '.'), 23);
  EXPECT_TRUE(Play("B").game.meTurn);
}

}  // namespace
}  // namespace morris::testing
