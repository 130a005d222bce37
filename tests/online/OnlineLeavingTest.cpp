// How an online game ends besides its result: a player leaving or dropping out, this device
// leaving, and the rematch handshake in every order.
#include "Gui/AdManager.h"
#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

// Plays two devices, A as the host and B, through the end of an online game and checks their
// screens and saved counts. SetUp starts a game before each test, Leave takes one device out
// through the confirm panel, and HostWins brings the game to a result. Rematch reuses this fixture
// to run one test over three orders of pressing the button. Effects arrive in simulated time, so
// waits have to outlast what they wait for.
class Leaving : public Online {
 protected:
  void SetUp() override { StartGame(1); }
  bool AgainShown(const std::string& device) { return Node(device, "AgainButton").activeSelf; }
  // The host closes a mill against three stones and wins 1.5 s later.
  void HostWins() {
    // Points 0 and 1 hold host stones, so dragging 14 to 2 completes the mill 0-1-2. The other has
    // just the stones on 18, 19 and 20.
    HostToAct("11............1...222...", {1, 2, 0, 9}, {2, 2, 0, 9});
    Act("A", "B", "drag 14 2");
  }
  void Leave(const std::string& device) {
    D(device).random.Force({1});  // no advertisement on the way out
    D(device).app().BackKey();
    Frame();
    Click(device, "Canvas3/ConfirmPanel/Card/YesButton");
    Wait(0.5);
  }
};

TEST_F(Leaving, OpponentLeavesMidGame_WinCountedAndNoRematch) {
  Leave("B");
  EXPECT_EQ(Screen("B"), "AppNameScene");
  EXPECT_FALSE(D("B").app().room().IsConnected());
  EXPECT_FALSE(Node("B", "AdManager").Get<AdManager>()->recBannerShown);
  EXPECT_EQ(Text("A", "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text("A", "InstructionText"), "Opponent get out");
  EXPECT_FALSE(AgainShown("A"));
  EXPECT_EQ(D("A").prefs.GetInt("OnlineAnyoneWinCount"), 1);
}

TEST_F(Leaving, OpponentDropsMidGameForGood_CountsAsLeavingOnceItsWindowIsOver) {
  server().Drop(group().ClientOf("B"));
  Wait(0.2);
  EXPECT_NE(Text("A", "InstructionText"), "Opponent get out") << "its seat waits for it";
  // With the 0.2 s already spent, this ends 0.2 s past the window rather than right on its edge.
  Wait(platform::headless::MemoryRoomServer::kWindowSeconds);
  EXPECT_EQ(Text("A", "InstructionText"), "Opponent get out");
  EXPECT_EQ(D("A").prefs.GetInt("OnlineAnyoneWinCount"), 1);
  // The dropped device cannot go on: it says why, counts nothing and goes back by the panel.
  EXPECT_EQ(Text("B", "InstructionText"), "Check <br>your network connection");
  EXPECT_EQ(D("B").prefs.GetInt("OnlineAnyoneLoseCount"), 0);
  Leave("B");
  EXPECT_EQ(Screen("B"), "AppNameScene");
}

TEST_F(Leaving, OpponentLeavesAfterTheResult_ResultStaysOnlyTextAndButtonChange) {
  HostWins();
  Wait(2);
  // The loss has to be showing before A leaves, or the later check could not tell that it stayed.
  ASSERT_EQ(Text("B", "Canvas3/ResultPanel/ResultText"), "You Lose!");
  Leave("A");
  EXPECT_EQ(Text("B", "Canvas3/ResultPanel/ResultText"), "You Lose!");
  EXPECT_EQ(Text("B", "InstructionText"), "Opponent get out");
  EXPECT_FALSE(AgainShown("B"));
  // Unlike a leave in mid game, this one gives no win, as the game already has its result.
  EXPECT_EQ(D("B").prefs.GetInt("OnlineAnyoneWinCount"), 0);
  EXPECT_EQ(D("B").prefs.GetInt("OnlineAnyoneLoseCount"), 1);
}

struct RematchCase {
  const char* name;
  const char* first;
  const char* second;  // empty: both press in the same frame
  // GoogleTest finds this friend by argument lookup and prints the name instead of the raw bytes
  // of the struct.
  friend void PrintTo(const RematchCase& c, std::ostream* os) { *os << c.name; }
};

class Rematch : public Leaving, public ::testing::WithParamInterface<RematchCase> {};

TEST_P(Rematch, BothAsk_HostReloadsBothIntoAFreshGame) {
  const RematchCase& c = GetParam();
  HostWins();
  Wait(2);
  std::string first = c.first;
  std::string second = c.second;
  if (second.empty()) {
    platform::Vec2 a = D("A").ScreenPointOf(Node("A", "AgainButton"));
    platform::Vec2 b = D("B").ScreenPointOf(Node("B", "AgainButton"));
    // Both presses come before one frame and both releases before the next, so neither device gets
    // a frame between the two clicks.
    D("A").app().PointerDown(a);
    D("B").app().PointerDown(b);
    Frame();
    D("A").app().PointerUp(a);
    D("B").app().PointerUp(b);
    Frame();
  } else {
    std::string other = first == "A" ? "B" : "A";
    Click(first, "AgainButton");
    Wait(0.2);
    EXPECT_EQ(Text(first, "InstructionText"), "Wait for rematch");
    EXPECT_EQ(Text(other, "InstructionText"), "Opponent expect rematch");
    D("A").random.Force({2});  // the other device begins the rematch
    Click(other, "AgainButton");
  }
  Wait(0.5);
  for (const char* device : {"A", "B"}) {
    ASSERT_EQ(Screen(device), "PlayScene") << device;
    EXPECT_EQ(Board(device), std::string(24, '.')) << device;
    EXPECT_FALSE(Play(device).resultPanel->activeSelf) << device;
    EXPECT_EQ(D(device).app().droppedCalls(), 0u) << device;  // an honest rematch
  }
  // With colours 1 and 2 a sum of 3 means one of each; equal colours would give 2 or 4.
  EXPECT_EQ(Play("A").game.meBlockColor + Play("B").game.meBlockColor, 3);
  EXPECT_NE(Play("A").game.meTurn, Play("B").game.meTurn);
  EXPECT_EQ(Text("A", "MeWinCountText"), "1");
  EXPECT_EQ(Text("B", "OpponentWinCountText"), "1");
  // Equal counts rule out one device loading a screen once more than the other.
  EXPECT_EQ(D("A").app().screensOpened().size(), D("B").app().screensOpened().size());
}

INSTANTIATE_TEST_SUITE_P(Orders, Rematch,
                         ::testing::Values(RematchCase{"HostFirst", "A", "B"},
                                           RematchCase{"OtherFirst", "B", "A"},
                                           RematchCase{"AtOnce", "A", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morris::testing
