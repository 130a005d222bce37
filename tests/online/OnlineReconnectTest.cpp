// A dropped link in an online game on the in-memory service: back within the window, the game
// goes on where it was on both devices, with what either did meanwhile applied once (a device
// killed and started again rebuilds it from the room's log); the window over ends it as a leave;
// the turn clocks run on through the drop.
#include "BoardOf.h"
#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

using platform::headless::MemoryRoomServer;

const char* const kNetworkMessage = "Check <br>your network connection";

enum class Who { kToAct, kOther, kBoth };

// What goes: the link, or the app's process (killed, started again after the seconds).
enum class Cut { kLink, kProcess };
constexpr std::size_t kNever = std::size_t(-1);

struct BlipCase {
  const char* name;
  std::size_t atAction;  // the demo game's action before which the link drops
  Who who;
  double seconds;
  int times;          // drops in a row
  bool actWhileAway;  // the player to act acts while the other's link is down
  Cut cut = Cut::kLink;
  bool guestFirst = false;  // the guest hears that the room is full before the host its own entry
  friend void PrintTo(const BlipCase& c, std::ostream* os) { *os << c.name; }
};

class Blips : public Online, public ::testing::WithParamInterface<BlipCase> {
 protected:
  std::vector<std::string> Dropped() {
    std::string toAct = ToAct("A", "B");
    std::string other = toAct == "A" ? "B" : "A";
    const Who who = GetParam().who;
    if (who == Who::kBoth) return {"A", "B"};
    return {who == Who::kToAct ? toAct : other};
  }
  std::string Notice(const std::string& device) { return Text(device, "ToastText"); }

  // Drops the links (or kills the devices) and checks what the devices left show.
  void Blip(const std::vector<std::string>& dropped, double seconds) {
    const bool kill = GetParam().cut == Cut::kProcess;
    for (const std::string& device : dropped) {
      if (kill) {
        group().Kill(device);
      } else {
        server().Blip(group().ClientOf(device), seconds);
      }
    }
    Wait(0.1);
    for (const char* device : {"A", "B"}) {
      bool down = std::find(dropped.begin(), dropped.end(), device) != dropped.end();
      if (down && kill) continue;
      EXPECT_EQ(Notice(device), down ? "Reconnecting..." : "Opponent reconnecting 20") << device;
    }
  }
  // Back: a killed device is started again and takes its game back from the room.
  void ComeBack(const std::vector<std::string>& dropped, double seconds) {
    Wait(seconds);
    if (GetParam().cut == Cut::kLink) return;
    for (const std::string& device : dropped) Relaunch(device, device == "A" ? 1 : 2);
  }
  void Meet() {
    Launch("A", 1);
    Launch("B", 2);
    D("A").random.Force({1});
    Click("A", "Canvas2/Modes/OnlineButton");
    if (GetParam().guestFirst) server().SetDelay(group().ClientOf("A"), 1);
    Wait(0.2);
    Click("B", "Canvas2/Modes/OnlineButton");
    Wait(0.2);
    if (!GetParam().guestFirst) return;
    EXPECT_EQ(Screen("A"), "OnlineGateScene") << "the host has not heard of the guest yet";
    server().SetDelay(group().ClientOf("A"), 0);
    Wait(1);
  }
};

TEST_P(Blips, BackInTime_TheGameGoesOnWhereItWasOnBoth) {
  const BlipCase& c = GetParam();
  Meet();
  const std::vector<std::string> actions = DemoGame();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i == c.atAction) {
      for (int time = 0; time < c.times; ++time) {
        const std::vector<std::string> dropped = Dropped();
        Blip(dropped, c.seconds);
        if (c.actWhileAway) {
          Act("A", "B", actions[i++]);
          if (c.cut == Cut::kLink) {
            EXPECT_NE(Board("A"), Board("B")) << "the other board waits for the link";
          }
        }
        ComeBack(dropped, c.seconds);
        EXPECT_EQ(Notice("A"), "");
        EXPECT_EQ(Notice("B"), "");
        ASSERT_EQ(Board("A"), Board("B")) << "back before " << actions[i];
      }
    }
    Act("A", "B", actions[i]);
    ASSERT_EQ(Board("A"), Board("B")) << "after " << actions[i];
  }
  Wait(2);
  EXPECT_EQ(Text("A", "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text("B", "Canvas3/ResultPanel/ResultText"), "You Lose!");
  EXPECT_EQ(Play("A").game.sRecord, Mirrored(Play("B").game.sRecord));
  EXPECT_EQ(D("A").app().droppedCalls() + D("B").app().droppedCalls(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    InEveryPhase, Blips,
    ::testing::Values(
        BlipCase{"PlacingThePlayerToAct", 0, Who::kToAct, 3, 1, false},
        BlipCase{"PlacingTheOtherWhileTheFirstActs", 2, Who::kOther, 3, 1, true},
        BlipCase{"DuringAPendingRemoval", 5, Who::kToAct, 2, 1, false},
        BlipCase{"TheOtherDuringAPendingRemoval", 5, Who::kOther, 2, 1, true},
        BlipCase{"MovingTheOtherWhileTheFirstActs", 22, Who::kOther, 5, 1, true},
        BlipCase{"TwiceInARow", 10, Who::kToAct, 1, 2, false},
        BlipCase{"BothAtOnce", 14, Who::kBoth, 4, 1, false},
        BlipCase{"TheGuestArrivingFirst", kNever, Who::kToAct, 0, 0, false, Cut::kLink, true},
        BlipCase{"KilledWhileToAct", 6, Who::kToAct, 3, 1, false, Cut::kProcess},
        BlipCase{"KilledWhileTheFirstActs", 9, Who::kOther, 3, 1, true, Cut::kProcess},
        BlipCase{"KilledDuringAPendingRemoval", 5, Who::kToAct, 2, 1, false, Cut::kProcess},
        BlipCase{"KilledTwiceInARow", 12, Who::kOther, 1, 2, false, Cut::kProcess}),
    [](const auto& info) { return std::string(info.param.name); });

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
