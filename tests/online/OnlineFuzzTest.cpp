// Remote calls from a peer that sends anything: unknown names, wrong arguments, actions out of
// turn or against the rules, set-up calls in the middle of a game. Nothing crashes, and both
// devices drop exactly the same calls, so their boards never differ.
#include <random>

#include "online/OnlineFixture.h"
#include "platform/RemoteCallTable.h"

namespace morris::testing {
namespace {

// Floods a running two-device game with random remote calls and checks after each round that the
// devices still agree. CallMaker draws method, target and arguments from one seeded generator, and
// the test sends 50 such calls a round from a randomly picked peer. Two frames pass before boards,
// turns and records are compared. The order of the draws fixes the sequence, so adding or moving
// one changes the calls that follow.
class Fuzz : public Online {
 protected:
  void SetUp() override {
    Launch("A", 1);
    Launch("B", 2);
    MeetInRandomLobby("A", "B");
  }
};

// A call that is often well formed and legal, and often not.
struct CallMaker {
  explicit CallMaker(std::uint64_t seed) : random(seed) {}

  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); }
  // Seven draws in ten give -1 to 24: the points 0 to 23 and one value just outside at each end.
  // The rest bring other types or ints up to 1000 either way; case 0 with a draw of 5 gives 2.5f.
  platform::CallArg Arg() {
    switch (Int(0, 9)) {
      case 0:
        return float(Int(-3, 30)) / 2;
      case 1:
        return std::string("x");
      case 2:
        return Int(-1000, 1000);
      default:
        return Int(-1, 24);
    }
  }
  std::pair<platform::CallTarget, std::string> Method() {
    // The three board actions are listed twice and so fill 6 of the 18 entries, which makes a
    // third of the calls moves in the game.
    static const char* const kNames[] = {"ClickBoard",
                                         "MoveBlock",
                                         "RemoveBlock",
                                         "ClickBoard",
                                         "MoveBlock",
                                         "RemoveBlock",
                                         "SetOpponentWinCount",
                                         "SetBlockColor",
                                         "MakeMeTurn",
                                         "MakeOpponentTurn",
                                         "ShowMeCountdown",
                                         "HideMeCountdown",
                                         "ResetAndStartOpponentCountdown",
                                         "ReceiveRematch",
                                         "ReloadPlayScene",
                                         "ShowWinResult",
                                         "ClickAgainButton",
                                         "Nothing"};
    std::string name = kNames[Int(0, int(std::size(kNames)) - 1)];
    auto target = Int(0, 3) == 0 ? platform::CallTarget::kOther : platform::CallTarget::kAll;
    return {target, name};
  }
  platform::CallArgs Args() {
    platform::CallArgs args;
    for (int n = Int(0, 3); n > 0; --n) args.push_back(Arg());
    return args;
  }
  std::mt19937_64 random;
};

TEST_F(Fuzz, AnyCallsFromEitherPeer_NeverCrashAndKeepBothBoardsEqual) {
  CallMaker maker(20261223);
  std::size_t sent = 0;
  for (int round = 0; round < 2000; ++round) {
    for (int i = 0; i < 50; ++i, ++sent) {
      auto [target, method] = maker.Method();
      std::string from = maker.Int(0, 1) ? "A" : "B";
      group().ClientOf(from).SendCall(target, method, maker.Args());
    }
    Frame();
    Frame();
    // Play throws away from the play screen, so the comparisons below need both devices on it.
    if (Screen("A") != "PlayScene" || Screen("B") != "PlayScene") break;
    ASSERT_EQ(Board("A"), Board("B")) << "round " << round;
    ASSERT_EQ(Play("A").game.meTurn, !Play("B").game.meTurn) << "round " << round;
    ASSERT_EQ(Play("A").game.sRecord, Mirrored(Play("B").game.sRecord)) << "round " << round;
  }
  // 2000 rounds of 50 make exactly 100000, so a game left before the last round fails here.
  EXPECT_GE(sent, 100000u);
  // Commas separate the record's entries: ten of them mean eleven actions.
  EXPECT_GE(std::count(Play("A").game.sRecord.begin(), Play("A").game.sRecord.end(), ','), 10)
      << "the legal calls among the garbage play the game on";
  EXPECT_GT(D("A").app().droppedCalls(), 0u);
}

}  // namespace
}  // namespace morris::testing
