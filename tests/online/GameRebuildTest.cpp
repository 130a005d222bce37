// The game a later run of the app rebuilds from what the room sent its seat: the host's set-up,
// the actions each checked as the screen checks them, a rematch starting it again, and a whole
// game ending as Apply ends it.
#include <gtest/gtest.h>

#include <random>

#include "BoardOf.h"
#include "Online/GameRebuild.h"
#include "Rules/BoardText.h"

namespace morris {
namespace {

using platform::CallTarget;
using platform::RemoteCall;

// Feeds a GameRebuild the calls of a log one by one and compares the game, the opponent's win
// count and the result it then holds with what is expected. The table test uses short hand-written
// logs, some holding calls that must leave the game as it was. The other test plays random games
// through Apply and passes each action on as a call, so the two games can be compared step by
// step.
constexpr Seating kOnline{false, true};

RemoteCall Mine(const std::string& method, platform::CallArgs args = {}) {
  return {method, std::move(args), true, CallTarget::kAll};
}
// The false marks a call the opponent sent. The table's opponent placements carry kOther and those
// from CallOf carry kAll, and the rebuild is expected to take both.
RemoteCall Theirs(const std::string& method, platform::CallArgs args = {}) {
  return {method, std::move(args), false, CallTarget::kOther};
}

// keptColor is the colour the seat already had as host; the guest cases pass 0 and get theirs from
// SetBlockColor in the log.
struct Case {
  const char* name;
  bool host;
  byte keptColor;
  std::vector<RemoteCall> log;
  std::string board;  // as BoardText writes it
  bool meTurn;
  byte meColor;
  int opponentWins;
};

TEST(GameRebuild, TheLogOfASeat_GivesTheGameItsDeviceHad) {
  // BoardOf takes the points of colour 1 first and those of colour 2 second, whichever this seat
  // plays. In the guest's set-up case colour 2 stays, since the second SetBlockColor comes too
  // late; the click on 4 is out of turn, so only the opponent's stone on 0 is left.
  const std::vector<Case> cases = {
      {"the host began: its colour is its own, the guest's count came in the log",
       true,
       1,
       {Theirs("SetOpponentWinCount", {3}), Mine("ClickBoard", {0}), Theirs("ClickBoard", {21}),
        Mine("ClickBoard", {1})},
       BoardOf({0, 1}, {21}),
       false,
       1,
       3},
      {"a call from the side not to act and an illegal one are left out",
       true,
       1,
       {Theirs("ClickBoard", {5}), Mine("ClickBoard", {0}), Theirs("ClickBoard", {0}),
        Theirs("ClickBoard", {7})},
       BoardOf({0}, {7}),
       true,
       1,
       0},
      {"the guest takes the host's set-up once, before anything is played",
       false,
       0,
       {Theirs("SetBlockColor", {2}), Theirs("MakeOpponentTurn"), Theirs("HideMeCountdown"),
        Theirs("SetBlockColor", {1}), Mine("ClickBoard", {4}), Theirs("ClickBoard", {0}),
        Theirs("MakeOpponentTurn")},
       BoardOf({0}, {}),
       true,
       2,
       0},
      {"a turn before the colour is left out, so the turn after it counts",
       false,
       0,
       {Theirs("MakeMeTurn"), Theirs("SetBlockColor", {2}), Theirs("MakeOpponentTurn"),
        Theirs("ClickBoard", {0})},
       BoardOf({0}, {}),
       true,
       2,
       0},
      {"a rematch starts again: only the game under way is left",
       true,
       2,
       {Theirs("ClickBoard", {0}), Mine("ClickBoard", {1}), Mine("ReloadPlayScene"),
        Theirs("SetOpponentWinCount", {1}), Theirs("ClickBoard", {9})},
       BoardOf({9}, {}),
       true,
       2,
       1},
  };
  for (const Case& c : cases) {
    GameRebuild rebuilt(kOnline, c.host, c.keptColor);
    for (const RemoteCall& call : c.log) rebuilt.Take(call);
    EXPECT_EQ(BoardText(rebuilt.game().board), c.board) << c.name;
    EXPECT_EQ(rebuilt.game().meTurn, c.meTurn) << c.name;
    EXPECT_EQ(rebuilt.game().meBlockColor, c.meColor) << c.name;
    EXPECT_EQ(rebuilt.opponentWinCount(), c.opponentWins) << c.name;
    // None of these logs plays a game to its end, so no result may be reported.
    EXPECT_FALSE(rebuilt.won()) << c.name;
  }
}

// A removal has one point like a placement, so only the method name changes; a move needs a second
// argument and replaces the whole call.
RemoteCall CallOf(const Action& action, bool mine) {
  RemoteCall call{"ClickBoard", {action.point}, mine, CallTarget::kAll};
  if (action.kind == ActionKind::kMove)
    call = {"MoveBlock", {action.point, action.to}, mine, CallTarget::kAll};
  if (action.kind == ActionKind::kRemove) call.method = "RemoveBlock";
  return call;
}

// Whole games of drawn legal actions, mills, removals and hops included: after every call the
// rebuilt game is the game Apply made, and the end says who won.
TEST(GameRebuild, WholeGames_AreTheGamesApplyMade) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 draw(seed);
    Game played;
    played.seating = kOnline;
    played.SetBlockColor(1);
    played.GiveTurn(true);
    GameRebuild rebuilt(kOnline, true, 1);
    std::optional<bool> won;
    // Random play need not finish, so the turns are capped; won then stays empty and the rebuilt
    // game must have no result either.
    for (int turn = 0; turn < 400 && !played.gameEnded; ++turn) {
      std::vector<Action> legal = LegalActions(played);
      // Also keeps the modulo below from dividing by zero.
      ASSERT_FALSE(legal.empty()) << "seed " << seed;
      Action action = legal[draw() % legal.size()];
      // The sender is whoever is to act before the action, so meTurn is read before played is
      // replaced by the result of Apply.
      rebuilt.Take(CallOf(action, played.meTurn));
      AppliedAction applied = Apply(played, action);
      for (const GameEvent& e : applied.events) {
        if (e.kind == GameEvent::Kind::kGameEnded) won = e.me;
      }
      played = applied.game;
      ASSERT_EQ(rebuilt.game(), played) << "seed " << seed << ", turn " << turn;
    }
    EXPECT_EQ(rebuilt.won(), won) << "seed " << seed;
  }
}

}  // namespace
}  // namespace morris
