// Whole online games between two devices: the host's set-up, both boards mirrored, the end on
// the right devices with both records stored from each side's point of view.
#include <fstream>
#include <vector>

#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

// The two-player demo game by touch: colour 1 closes three mills while placing, then opens and
// closes its bottom row until colour 2 is down to three stones and loses.
std::vector<std::string> DemoGame() {
  std::ifstream file(std::string(MORRIS_SOURCE_DIR) + "/tools/demo/offline-1vs1-touch.script");
  std::vector<std::string> actions;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("tap ", 0) == 0 || line.rfind("drag ", 0) == 0) actions.push_back(line);
  }
  return actions;
}

class OnlineGame : public Online {
 protected:
  // A and B meet in the random lobby; A is the host and draws `hostDraw` for who begins.
  void Meet(int hostDraw) {
    Launch("A", 1);
    Launch("B", 2);
    D("A").random.Force({hostDraw});
    MeetInRandomLobby("A", "B");
    ASSERT_EQ(Screen("A"), "PlayScene");
    ASSERT_EQ(Screen("B"), "PlayScene");
  }
};

TEST_F(OnlineGame, HostBegins_HostHasColourOneAndItsCountdownTheOtherWaits) {
  Meet(1);
  EXPECT_EQ(Play("A").meBlockColor, 1);
  EXPECT_EQ(Play("B").meBlockColor, 2);
  EXPECT_TRUE(Play("A").meTurn);
  EXPECT_FALSE(Play("B").meTurn);
  EXPECT_EQ(Text("A", "InstructionText"), "Place stone");
  EXPECT_EQ(Text("A", "RemainedSecondText"), "60");
  EXPECT_EQ(Text("B", "RemainedSecondText"), "");
}

TEST_F(OnlineGame, OtherBegins_OtherHasColourOneAndTheHostWaits) {
  Meet(2);
  EXPECT_EQ(Play("A").meBlockColor, 2);
  EXPECT_EQ(Play("B").meBlockColor, 1);
  EXPECT_FALSE(Play("A").meTurn);
  EXPECT_TRUE(Play("B").meTurn);
  EXPECT_EQ(Text("A", "InstructionText"), "Wait for opponent");
  EXPECT_EQ(Text("B", "RemainedSecondText"), "60");
}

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

class WholeGame : public OnlineGame, public ::testing::WithParamInterface<int> {};

TEST_P(WholeGame, PlayedByTouch_EndsOnBothWithMirroredRecords) {
  Meet(GetParam());
  std::string winner = Play("A").meBlockColor == 1 ? "A" : "B";
  std::string loser = winner == "A" ? "B" : "A";
  for (const std::string& action : DemoGame()) {
    Act("A", "B", action);
    ASSERT_EQ(Board("A"), Board("B")) << "after " << action;
  }
  Wait(2);
  EXPECT_EQ(Text(winner, "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text(loser, "Canvas3/ResultPanel/ResultText"), "You Lose!");
  EXPECT_EQ(D(winner).prefs.GetInt("OnlineAnyoneWinCount"), 1);
  EXPECT_EQ(D(loser).prefs.GetInt("OnlineAnyoneLoseCount"), 1);
  EXPECT_EQ(Play("A").sRecord, Mirrored(Play("B").sRecord));
  EXPECT_EQ(D("A").app().droppedCalls() + D("B").app().droppedCalls(), 0u);
}

INSTANTIATE_TEST_SUITE_P(WhoBegins, WholeGame, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Host" : "Other"; });

}  // namespace
}  // namespace morris::testing
