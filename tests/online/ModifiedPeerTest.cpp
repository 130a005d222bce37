// A modified client on the other side of a game: it loads screens no game loads and sends counts
// at the end of the int range. The receiving device stays in its game and its counters stop at
// the largest int instead of wrapping.
#include <limits>

#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

class ModifiedPeer : public Online {
 protected:
  void SetUp() override { StartGame(1); }
};

TEST_F(ModifiedPeer, ScreenLoadsNoGameMakes_AreRefusedOnTheReceivingDevice) {
  // A screen that exists but is not a game's, one that exists nowhere, and paths into the assets.
  for (const char* screen :
       {"AppNameScene", "NoSuchScene", "../Settings/online", "Prefabs/AdManager", ""}) {
    std::size_t dropped = D("B").app().droppedCalls();
    group().ClientOf("A").LoadScreenSynced(screen);
    Wait(0.2);
    EXPECT_EQ(Screen("B"), "PlayScene") << screen;
    EXPECT_EQ(D("B").app().droppedCalls(), dropped + 1) << screen;
  }
  // The game goes on: the back key still opens the leave confirmation.
  D("B").app().BackKey();
  Frame();
  EXPECT_TRUE(Node("B", "ConfirmPanel").activeSelf);
}

TEST_F(ModifiedPeer, CountsAtTheLargestInt_StayThereInsteadOfWrapping) {
  struct Case {
    const char* what;
    int storedWins;  // this device's own count before the game
    int peerSends;   // the count the other device says its player has
    bool win;
    const char* score;
  };
  const Case cases[] = {
      {"the peer's count when it wins", 3, kLargest, false, "3 – 2147483647"},
      {"the own count when it wins", kLargest, 0, true, "2147483647 – 0"},
  };
  for (const Case& c : cases) {
    D("A").prefs.SetInt("OnlineAnyoneWinCount", c.storedWins);
    group().ClientOf("B").SendCall(platform::CallTarget::kOther, "SetOpponentWinCount",
                                   {c.peerSends});
    Wait(0.1);
    ASSERT_EQ(Play("A").opponentWinCount, c.peerSends) << c.what;
    if (c.win) {
      Play("A").ShowWinResult();
    } else {
      Play("A").ShowLoseResult();
    }
    EXPECT_EQ(Text("A", "ScoreText"), c.score) << c.what;
    EXPECT_EQ(D("A").prefs.GetInt("OnlineAnyoneWinCount"), c.storedWins) << c.what;
    // A fresh game for the next case.
    group().ClientOf("A").SendCall(platform::CallTarget::kAll, "ReloadPlayScene", {});
    Wait(0.5);
  }
}

}  // namespace
}  // namespace morris::testing
