/*
 * Runs play scripts from text to finished board, first through the parser alone and then through a
 * runner acting on a real play screen. ParseScript turns text into commands that remember their
 * line, and ScriptRunner carries them out as BeforeFrame is called ahead of each device frame,
 * until it returns false. A fault at either stage arrives as a ScriptError whose text begins with
 * the script line. The play tests open a screen, sometimes stage a position, run a script, and
 * then compare the board, the game's description or the fault text.
 */
#include <fstream>
#include <sstream>
#include <tuple>

#include "PlayFixture.h"
#include "automation/PlayState.h"
#include "automation/Script.h"
#include "automation/ScriptRunner.h"

namespace automation {
namespace {

using morris::BoardOf;

// Lets a ScriptError pass through, so callers can check parse faults with their own try block.
std::vector<Command> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in);
}

TEST(Script, CommentsAndBlankLinesAreSkipped) {
  auto commands = Parse("# a game\n\ncall ClickBoard 3  # first\nwait 0.5\ndrag 3 by 1 -0.25\n");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].points, std::vector<int>{3});
  EXPECT_EQ(commands[1].numbers, std::vector<double>{0.5});
  // The offsets after "by" land in numbers; the starting point 3 does not.
  EXPECT_EQ(commands[2].numbers, (std::vector<double>{1, -0.25}));
}

TEST(Script, TypeTakesTheRestOfItsLineLiterally) {
  // One space after the verb is the separator and the rest is text: the second command drops its
  // indentation but keeps its second space, the two UTF-8 bytes and the trailing space. The "#" in
  // the first command starts no comment either.
  auto commands = Parse("type Room 7 # mine\n  type  \xC3\xA9 \nkey backspace\n");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].verb, "type");
  EXPECT_EQ(commands[0].words, std::vector<std::string>{"Room 7 # mine"});
  EXPECT_EQ(commands[1].words, std::vector<std::string>{" \xC3\xA9 "});
  EXPECT_EQ(commands[2].words, std::vector<std::string>{"backspace"});
}

TEST(Script, FaultsNameTheirLine) {
  // Messages are compared whole. Some inputs sit on a boundary between two faults: "-3" reads as a
  // number and fails the range, while 4294967296, which is 2 to the 32nd and would wrap to 0 in 32
  // bits, must be refused as a number. Likewise 1e300 is a number beyond 600, but "nan" is not
  // accepted as one.
  const std::pair<const char*, const char*> cases[] = {
      {"jump 3", "line 1: unknown command \"jump\""},
      {"\ncall ClickBoard 24", "line 2: point 24 is outside 0-23"},
      {"call ClickBoard x", "line 1: \"x\" is not a point number"},
      {"call ClickBoard 1 2", "line 1: expected \"call ClickBoard P\""},
      {"call MoveBlock 1", "line 1: expected \"call MoveBlock F T\""},
      {"call Explode 1", "line 1: unknown operation \"Explode\""},
      {"wait soon", "line 1: \"soon\" is not a number"},
      {"wait -1", "line 1: expected \"wait SECONDS (0 to 600)\""},
      {"wait 1e300", "line 1: expected \"wait SECONDS (0 to 600)\""},
      {"tap 4294967296", "line 1: \"4294967296\" is not a point number"},
      {"tap -3", "line 1: point -3 is outside 0-23"},
      {"drag 1 by 2", "line 1: expected \"drag P Q [held]\" or \"drag P by DX DY [held]\""},
      {"drag 1 2 held 3", "line 1: expected \"drag P Q [held]\" or \"drag P by DX DY [held]\""},
      {"release 4", "line 1: expected \"release\""},
      {"key home", "line 1: expected \"key back|backspace|right|up|left|down|enter\""},
      {"ad open", "line 1: expected \"ad close\""},
      {"consent maybe", "line 1: expected \"consent accept\" or \"consent decline\""},
      {"type", "line 1: expected \"type TEXT\""},
      {"\n  type ", "line 2: expected \"type TEXT\""},
      {"wait nan", "line 1: \"nan\" is not a number"},
      {"until",
       "line 1: expected \"until turn\", \"until scene NAME\" or \"until text PATH TEXT\""},
      {"until scene",
       "line 1: expected \"until turn\", \"until scene NAME\" or \"until text PATH TEXT\""},
      {"until text Canvas2/InstructionText",
       "line 1: expected \"until turn\", \"until scene NAME\" or \"until text PATH TEXT\""},
  };
  for (const auto& [script, message] : cases) {
    try {
      Parse(script);
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << script;
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

class ScriptRun : public morris::PlayScreenTest {
 protected:
  void Run(const std::string& text) {
    // The whole script is parsed before the first frame, so a syntax fault on its last line stops
    // it before anything is played.
    ScriptRunner runner(Parse(text));
    while (runner.BeforeFrame(app())) device().Frame();
  }
  // The fault that stops the script, or "" when it runs to its end.
  std::string FaultOf(const std::string& text) {
    // Catches parse and runtime faults alike. The screen stays as the script left it, so a caller
    // can still inspect the board or run another script on it.
    try {
      Run(text);
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(ScriptRun, DemoGamePlaysToBluesWin) {
  Open(morris::kOffline1vs1, {1});
  std::ifstream demo(std::string(MORRIS_SOURCE_DIR) + "/tools/demo/offline-1vs1.script");
  std::stringstream text;
  // A demo that cannot be opened raises no error here; it leaves the text empty.
  text << demo.rdbuf();
  Run(text.str());
  auto state = DescribeGame(app());
  EXPECT_EQ(state["board"], BoardOf({0, 1, 2, 3, 4, 5, 12, 13, 14}, {15, 17, 22}));
  EXPECT_EQ(state["result"], "You Win!");
  EXPECT_EQ(state["instruction"], "");
  // Step 3 is the hopping phase, which Red has reached with three stones left.
  EXPECT_EQ(state["opponent"]["step"], 3);
  EXPECT_EQ(state["me"]["count"], 9);
  EXPECT_EQ(state["prefs"]["Offline1vs1BlueWinCount"], 1);
  std::string record = state["record"];
  // Thirty characters cover four whole entries and the start of a fifth, "m-p".
  EXPECT_EQ(record.substr(0, 30), "t1-p-0,o-p-21,m-p-1,o-p-23,m-p");
  EXPECT_EQ(record.substr(record.size() - 17), "o-v-21-22,m-v-9-0");
}

TEST_F(ScriptRun, UntilWaitsForTurnSceneAndText) {
  Open(morris::kOffline1vs1, {1});
  // The text waited for is everything after the path, spaces and colon included. Each wait holds
  // the next tap back until the side before it has finished.
  Run("until turn\ntap 0\nuntil text InstructionText Red : Place stone\ntap 21\nuntil turn\n"
      "until scene PlayScene\ntap 1");
  EXPECT_EQ(DescribeGame(app())["record"], "t1-p-0,o-p-21,m-p-1");
}

TEST_F(ScriptRun, HeldDragKeepsTheStoneUnderTheFingerUntilReleased) {
  Open(morris::kOffline1vs1, {1});
  // Both sides are in step 2, moving, with no removal due, so Blue may drag at once.
  Position(BoardOf({0}, {23}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  // Side 1 is Blue, the only one to drag here; the test that plays both colours makes this call
  // for 1 and 2.
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  ScriptRunner runner(Parse("drag 0 9 held\nwait 0.5\nrelease\nwait 0.5"));
  // The count must end inside the first half-second wait: too few frames would leave the drag
  // short of point 9, too many would let the release run.
  for (int frame = 0; frame < 20; ++frame) {
    runner.BeforeFrame(app());
    device().Frame();
  }
  // The board changes only on release, so it still has the stone on 0 while the stone's node is
  // already at the height of point 9.
  EXPECT_EQ(Board(), BoardOf({0}, {23}));
  EXPECT_NEAR(s().bdhList[0]->bh->node().localPosition.y, s().PointPosition(9).y, 1);
  while (runner.BeforeFrame(app())) device().Frame();
  EXPECT_EQ(Board(), BoardOf({9}, {23}));
}

TEST_F(ScriptRun, RuntimeFaultsNameTheirLine) {
  // These scripts parse, and fail only against the state of the screen. Turns matter: after "call
  // ClickBoard 3" Red is to act, so Blue's stone on 3 is not one it can move. After a second
  // placement on 4 Blue is to act again, and the same move fails on its occupied target instead.
  // Run gives the runner nothing but commands, hence the faults about the game window.
  const std::pair<const char*, const char*> cases[] = {
      {"release", "line 1: no finger is held down"},
      {"drag 5 6", "line 1: there is no stone on point 5"},
      {"wait 0\nclick Canvas3/Nowhere", "line 2: no node \"Canvas3/Nowhere\""},
      {"click Canvas2/InstructionText",
       "line 1: \"Canvas2/InstructionText\" is not a button or an input field"},
      {"type Room 7", "line 1: no input field is focused"},
      {"click Canvas3/ResultPanel/AgainButton",
       "line 1: \"Canvas3/ResultPanel/AgainButton\" is not shown"},
      {"screenshot shot.png", "line 1: screenshot needs the game window"},
      {"ad close", "line 1: ad needs the game window"},
      {"until scene RecordScene", "line 1: still waiting after 60 s for scene RecordScene"},
      {"call ClickBoard 0\ncall ClickBoard 0", "line 2: call point 0 is not empty"},
      {"call MoveBlock 3 4", "line 1: call there is no stone of the side to act on point 3"},
      {"call ClickBoard 3\ncall MoveBlock 3 4",
       "line 2: call there is no stone of the side to act on point 3"},
      {"call ClickBoard 3\ncall ClickBoard 4\ncall MoveBlock 3 4",
       "line 3: call point 4 is not empty"},
      {"call RemoveBlock 5", "line 1: call there is no stone of the other side on point 5"},
      {"call ClickBoard 5\ncall ClickBoard 6\ncall RemoveBlock 5",
       "line 3: call there is no stone of the other side on point 5"},
  };
  for (const auto& [script, message] : cases) {
    // A fresh game for each case, since stones placed by one script would change the next one's
    // fault.
    Open(morris::kOffline1vs1, {1});
    EXPECT_EQ(FaultOf(script), message) << script;
  }
}

// A window waiting on another process gives its own clock: the game's seconds running out
// faster (a fast window, a slow peer) do not end the wait; that clock's 60 s do.
TEST_F(ScriptRun, UntilGivesUpByThePatienceClock) {
  Open(morris::kOffline1vs1, {1});
  double now = 0;
  // The clock captures now by reference, so the test decides when time passes for the runner.
  ScriptRunner runner(Parse("until scene RecordScene"), {}, {}, [&now] { return now; });
  // At 60 frames a second this is 120 seconds of play, twice the limit, while the runner's clock
  // stands at 0.
  for (int frame = 0; frame < 120 * 60; ++frame) {
    ASSERT_TRUE(runner.BeforeFrame(app()));
    device().Frame();
  }
  now = 61;
  try {
    // The fault comes from this call itself, with no further device frame.
    runner.BeforeFrame(app());
    ADD_FAILURE() << "still waiting";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "line 1: still waiting after 60 s for scene RecordScene");
  }
}

// Online the colours come from the host's set-up call, so until then no board operation runs.
TEST_F(ScriptRun, CallsCheckTheBoardInEveryMode) {
  // In the last case a second passes before the call, which shows that waiting alone does not set
  // the colours.
  const std::tuple<int, const char*, const char*> cases[] = {
      {morris::kOffline1vsAI, "call MoveBlock 3 4",
       "line 1: call there is no stone of the side to act on point 3"},
      {morris::kOffline1vsAI, "call RemoveBlock 3",
       "line 1: call there is no stone of the other side on point 3"},
      {morris::kOnlineAnyone, "call ClickBoard 3",
       "line 1: call ClickBoard needs both sides' colours, and they are not set yet"},
      {morris::kOnlineFriend, "wait 1\ncall RemoveBlock 3",
       "line 2: call RemoveBlock needs both sides' colours, and they are not set yet"},
  };
  for (const auto& [mode, script, message] : cases) {
    Open(mode, {1});
    EXPECT_EQ(FaultOf(script), message) << script;
  }
}

// A call and the finger take the same rules for either side of the two-player game: each case
// is one action, done once as `call` and once by touch from the same position.
TEST_F(ScriptRun, CallsAndTouchAgreeForBothSidesInEveryPhase) {
  using morris::SidePosition;
  // In the side positions the first number is the side, 1 for Blue and 2 for Red. The second is
  // the phase: 1 placing, 2 moving, 3 hopping. The third is above zero only for a side that has a
  // removal due.
  struct Case {
    const char* what;
    bool blueActs;
    std::string board;
    SidePosition blue, red;
    const char* call;
    const char* touch;
    std::string after;  // "" when the rules refuse the action
  };
  // Each side has a full line and one spare stone, 9 or 10. While a spare exists, stones in the
  // line may not be taken.
  const std::string mills = BoardOf({0, 1, 2, 9}, {21, 22, 23, 10});
  // With no spare stone, a removal may break the line; three stones a side also suits hopping.
  const std::string onlyMills = BoardOf({0, 1, 2}, {21, 22, 23});
  // Cases come in pairs, Blue acting and then Red, so a rule applied to one colour only shows up.
  const Case cases[] = {
      {"placing",
       true,
       BoardOf({0}, {21}),
       {1, 1, 0, 1},
       {2, 1, 0, 1},
       "call ClickBoard 4",
       "tap 4",
       BoardOf({0, 4}, {21})},
      {"placing",
       false,
       BoardOf({0}, {21}),
       {1, 1, 0, 2},
       {2, 1, 0, 1},
       "call ClickBoard 4",
       "tap 4",
       BoardOf({0}, {21, 4})},
      {"moving",
       true,
       mills,
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       "call MoveBlock 2 14",
       "drag 2 14",
       BoardOf({0, 1, 14, 9}, {21, 22, 23, 10})},
      {"moving",
       false,
       mills,
       {1, 2, 0, 9},
       {2, 2, 0, 9},
       "call MoveBlock 10 3",
       "drag 10 3",
       BoardOf({0, 1, 2, 9}, {21, 22, 23, 3})},
      {"hopping",
       true,
       onlyMills,
       {1, 3, 0, 9},
       {2, 2, 0, 9},
       "call MoveBlock 0 16",
       "drag 0 16",
       BoardOf({16, 1, 2}, {21, 22, 23})},
      {"hopping",
       false,
       onlyMills,
       {1, 2, 0, 9},
       {2, 3, 0, 9},
       "call MoveBlock 21 16",
       "drag 21 16",
       BoardOf({0, 1, 2}, {16, 22, 23})},
      {"removing outside mills",
       true,
       mills,
       {1, 1, 1, 6},
       {2, 1, 0, 6},
       "call RemoveBlock 10",
       "tap 10",
       BoardOf({0, 1, 2, 9}, {21, 22, 23})},
      {"removing outside mills",
       false,
       mills,
       {1, 1, 0, 6},
       {2, 1, 1, 6},
       "call RemoveBlock 9",
       "tap 9",
       BoardOf({0, 1, 2}, {21, 22, 23, 10})},
      {"a mill's stone spared",
       true,
       mills,
       {1, 2, 1, 9},
       {2, 2, 0, 9},
       "call RemoveBlock 22",
       "tap 22",
       ""},
      {"a mill's stone spared",
       false,
       mills,
       {1, 2, 0, 9},
       {2, 2, 1, 9},
       "call RemoveBlock 1",
       "tap 1",
       ""},
      {"removing from a mill",
       true,
       onlyMills,
       {1, 2, 2, 9},
       {2, 1, 0, 8},
       "call RemoveBlock 22",
       "tap 22",
       BoardOf({0, 1, 2}, {21, 23})},
      {"removing from a mill",
       false,
       onlyMills,
       {1, 1, 0, 8},
       {2, 2, 2, 9},
       "call RemoveBlock 1",
       "tap 1",
       BoardOf({0, 2}, {21, 22, 23})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.blueActs ? ", Blue" : ", Red"));
    std::string refused = "";
    if (c.after.empty()) {
      // The search starts after the five characters of "call ", so it finds the space behind the
      // operation: "call RemoveBlock 22" is cut at 16 to "call RemoveBlock".
      refused = "line 1: " + std::string(c.call).substr(0, std::string(c.call).find(' ', 5)) +
                " is not what the rules let the side to act do now";
    }
    for (const char* line : {c.call, c.touch}) {
      // Reopened for both passes, so that the touch starts from the same position as the call.
      Open(morris::kOffline1vs1, {1});
      Position(c.board, c.blue, c.red, c.blueActs);
      s().EnableOrDisableEqualColorBlockColliders(1, true);
      s().EnableOrDisableEqualColorBlockColliders(2, true);
      // Comparing the pointers tells which pass this is. A refused call raises a fault, whereas a
      // refused touch is simply ignored and gives "". The added wait lets the action finish before
      // the board is read.
      EXPECT_EQ(FaultOf(std::string(line) + "\nwait 1"), line == c.call ? refused : "") << line;
      EXPECT_EQ(Board(), c.after.empty() ? c.board : c.after) << line;
    }
  }
}

// The second player removes through a call once its placement closes a mill.
TEST_F(ScriptRun, RedRemovesByCallAfterClosingAMill) {
  Open(morris::kOffline1vs1, {1});
  // Red's third stone, on 23, completes 21, 22, 23, so Red keeps the turn and takes 0. Only then
  // is Blue to act, placing on 7.
  EXPECT_EQ(FaultOf("call ClickBoard 0\ncall ClickBoard 21\ncall ClickBoard 3\n"
                    "call ClickBoard 22\ncall ClickBoard 6\ncall ClickBoard 23\n"
                    "call RemoveBlock 0\ncall ClickBoard 7"),
            "");
  EXPECT_EQ(Board(), BoardOf({3, 6, 7}, {21, 22, 23}));
}

// A call does what the side to act's player could do, and nothing a rule forbids: no
// placement while a removal is due, no step to a point that is not a neighbour, no move for the
// computer, nothing after the game.
TEST_F(ScriptRun, CallsFollowTheRules) {
  Open(morris::kOffline1vs1, {1});
  EXPECT_EQ(FaultOf("call ClickBoard 0\ncall ClickBoard 9\ncall ClickBoard 1\ncall ClickBoard 10\n"
                    "call ClickBoard 2\ncall ClickBoard 3"),
            "line 6: call ClickBoard is not what the rules let the side to act do now");

  Open(morris::kOffline1vs1, {1});
  // Blue has only three stones but is staged in step 2, moving, so it may not hop. Point 5 is
  // empty, which leaves the distance from 0 as the reason for refusal.
  Position(BoardOf({0, 4, 8}, {21, 22, 15}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  EXPECT_EQ(FaultOf("call MoveBlock 0 5"),
            "line 1: call MoveBlock is not what the rules let the side to act do now");
  // Continues on the same screen: the refused move left the stone on 0 and the turn with Blue.
  EXPECT_EQ(FaultOf("call MoveBlock 0 1"), "");

  Open(morris::kOffline1vsAI, {1});
  EXPECT_EQ(FaultOf("call ClickBoard 0\ncall ClickBoard 5"),
            "line 2: call ClickBoard would act for the computer");

  Open(morris::kOffline1vs1, {1});
  // A copy is stopped and then staged, which ends the game without playing one through.
  morris::Game over = s().game;
  over.Stop();
  s().StageGame(over);
  EXPECT_EQ(FaultOf("call ClickBoard 3"),
            "line 1: call ClickBoard needs a game in play, and this one is over");
}

}  // namespace
}  // namespace automation
