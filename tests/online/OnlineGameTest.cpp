// Whole online games between two devices: the host's set-up, both boards mirrored, the end on
// the right devices with both records stored from each side's point of view.
#include <vector>

#include "Gui/AudioManager.h"
#include "Gui/Vibration.h"
#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

// Plays online games between devices A and B and compares what each ends up with: board, turn,
// texts, stored counts and record. Tests start through Meet unless something, such as a preference
// or a delay, has to be set between launch and lobby. The host's forced draw decides the sides: 1
// gives the host colour 1 and the first turn, 2 gives both to the other device. Act reads from A
// whose turn it is, so an action must have reached both devices before the next one is played.
class OnlineGame : public Online {
 protected:
  // ASSERT_EQ needs a function that returns void, and a failure here leaves Meet only, not the
  // test that called it.
  void Meet(int hostDraw) {
    StartGame(hostDraw);
    ASSERT_EQ(Screen("A"), "PlayScene");
    ASSERT_EQ(Screen("B"), "PlayScene");
  }
};

TEST_F(OnlineGame, HostBegins_HostHasColourOneAndItsCountdownTheOtherWaits) {
  Meet(1);
  EXPECT_EQ(Play("A").game.meBlockColor, 1);
  EXPECT_EQ(Play("B").game.meBlockColor, 2);
  EXPECT_TRUE(Play("A").game.meTurn);
  EXPECT_FALSE(Play("B").game.meTurn);
  EXPECT_EQ(Text("A", "InstructionText"), "Place stone");
  EXPECT_EQ(Text("A", "RemainedSecondText"), "60");
  EXPECT_EQ(Text("B", "RemainedSecondText"), "60") << "both see the time of whoever acts";
  EXPECT_EQ(Text("B", "InstructionText"), "Wait for opponent") << "whose turn, from the start";
}

TEST_F(OnlineGame, OtherBegins_OtherHasColourOneAndTheHostWaits) {
  Meet(2);
  EXPECT_EQ(Play("A").game.meBlockColor, 2);
  EXPECT_EQ(Play("B").game.meBlockColor, 1);
  EXPECT_FALSE(Play("A").game.meTurn);
  EXPECT_TRUE(Play("B").game.meTurn);
  EXPECT_EQ(Text("A", "InstructionText"), "Wait for opponent");
  EXPECT_EQ(Text("B", "InstructionText"), "Place stone");
  EXPECT_EQ(Text("B", "RemainedSecondText"), "60");
}

// The counts are stored before the devices meet, because each one is sent to the other side for
// the game; hence the separate launches instead of Meet.
TEST_F(OnlineGame, WinCounts_EachDeviceShowsTheOthersStoredCount) {
  Launch("A", 1);
  Launch("B", 2);
  D("A").prefs.SetInt("OnlineAnyoneWinCount", 7);
  D("B").prefs.SetInt("OnlineAnyoneWinCount", 3);
  MeetInRandomLobby("A", "B");
  EXPECT_EQ(Text("A", "MeWinCountText"), "7");
  EXPECT_EQ(Text("A", "OpponentWinCountText"), "3");
  EXPECT_EQ(Text("B", "MeWinCountText"), "3");
  EXPECT_EQ(Text("B", "OpponentWinCountText"), "7");
}

struct WholeGameCase {
  const char* name;
  int hostDraw;
  bool friendLobby;
  const char* winKey;
  const char* loseKey;
  bool movesByTaps = false;  // each drag played as a tap on the stone and one on its target
  friend void PrintTo(const WholeGameCase& c, std::ostream* os) { *os << c.name; }
};

class WholeGame : public OnlineGame, public ::testing::WithParamInterface<WholeGameCase> {};

// The demo game is won by colour 1, so winner and loser follow from the colours and not from who
// is host: with a draw of 2, B wins. Both stores start without counts, so one game must leave
// exactly 1 under the key of the lobby used.
TEST_P(WholeGame, PlayedByTouch_EndsOnBothWithMirroredRecords) {
  const WholeGameCase& c = GetParam();
  if (c.friendLobby) {
    Launch("A", 1);
    Launch("B", 2);
    D("A").random.Force({c.hostDraw});
    MeetInFriendLobby("A", "B");
  } else {
    Meet(c.hostDraw);
  }
  ASSERT_EQ(Screen("B"), "PlayScene");
  std::string winner = Play("A").game.meBlockColor == 1 ? "A" : "B";
  std::string loser = winner == "A" ? "B" : "A";
  for (std::string action : DemoGame()) {
    // Only the verb's four letters are replaced: "drag 3 4" becomes "taps 3 4", which Act plays as
    // two taps. The loop copies each action so that it can be changed.
    if (c.movesByTaps && action.rfind("drag ", 0) == 0) action.replace(0, 4, "taps");
    Act("A", "B", action);
    ASSERT_EQ(Board("A"), Board("B")) << "after " << action;
  }
  Wait(2);
  EXPECT_EQ(Text(winner, "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text(loser, "Canvas3/ResultPanel/ResultText"), "You Lose!");
  EXPECT_EQ(D(winner).prefs.GetInt(c.winKey), 1);
  EXPECT_EQ(D(loser).prefs.GetInt(c.loseKey), 1);
  EXPECT_EQ(Play("A").game.sRecord, Mirrored(Play("B").game.sRecord));
  // Equal boards alone would not show a call that both devices refused; the counters do.
  EXPECT_EQ(D("A").app().droppedCalls() + D("B").app().droppedCalls(), 0u);
  // Leaving stores the game on each device, from its own side.
  std::string record = Play("A").game.sRecord;
  for (const char* device : {"A", "B"}) {
    D(device).random.Force({1});
    D(device).app().BackKey();
    Frame();
    Click(device, "Canvas3/ConfirmPanel/Card/YesButton");
    Wait(0.2);
  }
  // Both stores hold the same game, each with its owner as "m": an entry "m-p-3" on A is "o-p-3"
  // on B.
  EXPECT_EQ(D("A").prefs.GetString("Record1"), record);
  EXPECT_EQ(D("B").prefs.GetString("Record1"), Mirrored(record));
}

// The delay is set after the launches and before the lobby, so the set-up calls are late too.
// Act's own 0.5 s and the 1.5 s here give each action 2 s, longer than two delays of 0.7 s in a
// row, so the turn has passed on before ToAct is asked again.
TEST_F(OnlineGame, SlowNetwork_CallsWaitForTheirScreenAndTheGameStillMirrors) {
  Launch("A", 1);
  Launch("B", 2);
  server().SetDelay(0.7);
  D("A").random.Force({2});
  MeetInRandomLobby("A", "B");
  Wait(3);
  ASSERT_EQ(Screen("B"), "PlayScene");
  EXPECT_TRUE(Play("B").game.meTurn);
  for (const std::string& action : DemoGame()) {
    Act("A", "B", action);
    Wait(1.5);
    ASSERT_EQ(Board("A"), Board("B")) << "after " << action;
  }
  Wait(2);
  EXPECT_EQ(Text("B", "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text("A", "Canvas3/ResultPanel/ResultText"), "You Lose!");
}

// The second tap comes two frames after the first, with the first action still under way to B.
// Waiting 1 s outlasts the 0.5 s delay, so a second action would have arrived by the time the
// boards are read.
TEST_F(OnlineGame, DoubleTap_SendsOneActionForTheTurn) {
  Meet(1);
  server().SetDelay(0.5);
  auto pixel = [&](int p) { return D("A").ScreenPointOfWorld(Play("A").PointPosition(p)); };
  TapAt("A", pixel(3));
  TapAt("A", pixel(4));
  Wait(1);
  std::string expected(24, '.');
  expected[3] = '1';
  EXPECT_EQ(Board("A"), expected);
  EXPECT_EQ(Board("B"), expected);
  EXPECT_EQ(Play("A").game.sRecord, "m-p-3");
  EXPECT_EQ(D("A").app().droppedCalls() + D("B").app().droppedCalls(), 0u)
      << "the second tap sent nothing for the boards to refuse";
}

// The vectors are compared whole, so a second buzz or one of another length fails too. The switch
// is a preference of A alone: B still buzzes for its turn, and A's list stays at the one entry
// from the start.
TEST_F(OnlineGame, OwnTurn_VibratesOnTheDeviceWhoseTurnItIs_NotWithTheSoundOff) {
  Meet(1);
  // The host's first turn buzzed the host only.
  EXPECT_EQ(D("A").system.vibrations, std::vector<int>{kTurnVibrationMs});
  EXPECT_TRUE(D("B").system.vibrations.empty());
  D("A").prefs.SetInt(kAudioOnOffKey, 0);
  auto pixel = [&](int p) { return D("A").ScreenPointOfWorld(Play("A").PointPosition(p)); };
  TapAt("A", pixel(3));
  Wait(0.5);
  ASSERT_TRUE(Play("B").game.meTurn);
  EXPECT_EQ(D("B").system.vibrations, std::vector<int>{kTurnVibrationMs});
  TapAt("B", D("B").ScreenPointOfWorld(Play("B").PointPosition(5)));
  Wait(0.5);
  ASSERT_TRUE(Play("A").game.meTurn);
  EXPECT_EQ(D("A").system.vibrations.size(), 1u) << "the sound switch is off on A";
}

TEST_F(OnlineGame, MillByTheOtherDevice_RestartsBothCountdownsForTheRemoval) {
  Meet(2);  // B has colour 1 and begins
  // Colour 1 belongs to B here, so B is passed as the acting device and A as the other. Its stones
  // on 0 and 1 need only point 2 for a mill.
  HostToAct("11......................", {1, 1, 0, 2}, {2, 1, 0, 1}, "B", "A");
  // Running the clock down to 40 first makes the later 60 proof of a restart.
  Wait(20);
  ASSERT_EQ(Text("B", "RemainedSecondText"), "40");
  Act("A", "B", "tap 2");
  EXPECT_EQ(Text("B", "InstructionText"), "Remove opponent stone");
  EXPECT_EQ(Text("B", "RemainedSecondText"), "60");
  // 300 is the full mask; it is down to 150 when half of the sixty seconds are gone.
  EXPECT_FLOAT_EQ(Node("A", "RemainedSecondMaskImage").rect->sizeDelta.y, 300);
  EXPECT_EQ(Play("A").game.opponentRemovalDue, 2) << "colour 2 has no stone, so none is protected";
}

TEST_F(OnlineGame, TurnWithoutAnyAction_EndsTheGameAsABlockadeOnBoth) {
  Meet(1);
  // The host places its last stone; colour 2 keeps three stones that cannot step and stays in
  // the moving phase for this hand-over.
  HostToAct("212......1....1......21.", {1, 1, 0, 8}, {2, 2, 0, 9});
  // Colour 2 stands on 0, 2 and 21, whose neighbours 1, 9, 14 and 22 all hold colour 1. Point 4
  // closes no mill, as 3, 5 and 7 are empty, so no removal comes first and the turn passes
  // straight to the blocked side.
  Act("A", "B", "tap 4");
  Wait(1);
  EXPECT_EQ(Text("A", "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text("B", "Canvas3/ResultPanel/ResultText"), "You Lose!");
}

// Against the first case, the others change who begins, the lobby with its pair of count keys, or
// the way stones are moved.
INSTANTIATE_TEST_SUITE_P(
    WhoBegins, WholeGame,
    ::testing::Values(
        WholeGameCase{"HostBegins", 1, false, "OnlineAnyoneWinCount", "OnlineAnyoneLoseCount"},
        WholeGameCase{"OtherBegins", 2, false, "OnlineAnyoneWinCount", "OnlineAnyoneLoseCount"},
        WholeGameCase{"FriendRoom", 1, true, "OnlineFriendWinCount", "OnlineFriendLoseCount"},
        WholeGameCase{"MovesByTaps", 1, false, "OnlineAnyoneWinCount", "OnlineAnyoneLoseCount",
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morris::testing
