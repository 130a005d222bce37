// Play by keys: the arrows move a focus over what a tap could reach, Enter taps it through the
// same path a finger takes, Escape is the back key; the points say what stands on them.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>

#include "../PlayFixture.h"
#include "../gui/GuiFixture.h"
#include "Play/Spoken.h"
#include "platform/DrawList.h"

namespace morris {
namespace {

using platform::FocusDirection;
using platform::FocusTarget;
using platform::Node;

// Where one arrow from `from` goes among `targets`, as the app's focus would go.
const FocusTarget* OneArrow(const std::vector<FocusTarget>& targets, const FocusTarget& from,
                            FocusDirection direction) {
  // A throwaway focus placed on `from` takes the arrow, so a search can try steps without moving
  // the app's own focus. Callers keep the returned pointer after the probe is gone, so it has to
  // point into `targets`.
  platform::KeyFocus probe;
  probe.Set(from);
  probe.Move(direction, targets, {});
  return probe.Find(targets);
}

// The shortest run of arrows from the focus to `goal`, pressed; fails when none leads there.
void FocusOn(platform::headless::HeadlessDevice& device, const Node& goal) {
  platform::App& app = device.app();
  // The search needs a node to start from. With nothing focused yet, one arrow makes the focus
  // appear.
  if (!app.KeyFocused()) device.Arrow(FocusDirection::kRight);
  std::optional<FocusTarget> now = app.KeyFocused();
  ASSERT_TRUE(now) << "nothing to focus";
  std::vector<FocusTarget> targets = platform::FocusTargets(app);
  const FocusDirection kDirections[] = {FocusDirection::kRight, FocusDirection::kUp,
                                        FocusDirection::kLeft, FocusDirection::kDown};
  // Breadth first over the targets, each remembering the arrow that reached it.
  std::map<const Node*, std::pair<const Node*, FocusDirection>> cameFrom{{now->node, {}}};
  std::deque<const FocusTarget*> next;
  for (const FocusTarget& t : targets) {
    if (t.node == now->node) next.push_back(&t);
  }
  // Ends when the goal is reached or no untried target is left. If the goal already has the focus,
  // the map holds it from the start, the path stays empty and no arrow is pressed.
  while (!next.empty() && !cameFrom.count(&goal)) {
    const FocusTarget* at = next.front();
    next.pop_front();
    for (FocusDirection d : kDirections) {
      const FocusTarget* to = OneArrow(targets, *at, d);
      // emplace refuses a node that is already in the map, so each keeps the arrow that first
      // reached it, which lies on a shortest path, and is queued once, which makes the search end.
      if (to && cameFrom.emplace(to->node, std::pair{at->node, d}).second) next.push_back(to);
    }
  }
  ASSERT_TRUE(cameFrom.count(&goal)) << "no arrows lead to " << goal.Path();
  std::vector<FocusDirection> path;
  // Walks back from the goal, so the arrows come out last first and are pressed in reverse below.
  // The walk must stop at the start node, whose own entry has no predecessor.
  for (const Node* n = &goal; n != now->node; n = cameFrom[n].first)
    path.push_back(cameFrom[n].second);
  for (auto it = path.rbegin(); it != path.rend(); ++it) device.Arrow(*it);
  ASSERT_EQ(app.KeyFocused()->node, &goal);
}

void Press(platform::headless::HeadlessDevice& device, const Node& goal) {
  FocusOn(device, goal);
  device.Enter();
}

class KeyboardPlay : public PlayScreenTest {
 protected:
  Node& PointNode(int point) { return s().bdhList[point]->node(); }
  // Compares node addresses, and gives kNoPoint both when nothing is focused and when the focus is
  // on something else, such as a button.
  int FocusedPoint() {
    std::optional<FocusTarget> focused = app().KeyFocused();
    for (int k = 0; focused && k < kPointCount; ++k) {
      if (focused->node == &PointNode(k)) return k;
    }
    return kNoPoint;
  }
};

TEST_F(KeyboardPlay, ArrowsFollowTheBoardsLinesAndStopAtItsEdges) {
  Open(kOffline1vs1, {1});
  struct Case {
    int from;
    FocusDirection direction;
    int to;
  };
  // Equal ends mean that the arrow finds nothing further that way and the focus stays, as for 2
  // downwards. Point 16 goes down to 7 because the board has no point in its centre.
  const Case cases[] = {
      {21, FocusDirection::kRight, 22}, {22, FocusDirection::kDown, 19},
      {19, FocusDirection::kDown, 16},  {16, FocusDirection::kDown, 7},  // across the middle
      {9, FocusDirection::kRight, 10},  {11, FocusDirection::kRight, 12},
      {3, FocusDirection::kUp, 10},     {0, FocusDirection::kLeft, 0},  // nothing left of a1
      {2, FocusDirection::kDown, 2},    {1, FocusDirection::kUp, 4},
  };
  for (const Case& c : cases) {
    FocusOn(device(), PointNode(c.from));
    device().Arrow(c.direction);
    EXPECT_EQ(FocusedPoint(), c.to) << PointName(c.from);
  }
}

TEST_F(KeyboardPlay, EnterActsAsATap_PlacingPickingAndMovingThroughTheRules) {
  Open(kOffline1vs1, {1});
  Press(device(), PointNode(0));
  EXPECT_EQ(Board()[0], '1');
  Press(device(), PointNode(0));  // occupied: the rules refuse, nothing changes
  EXPECT_EQ(Board().substr(0, 3), "1..");
  EXPECT_FALSE(s().game.meTurn);

  // Each side's four numbers are its colour, its step, its removals due and the stones it has
  // placed. Step 2 with nine placed is the moving phase, so a press on an own stone picks it up.
  Position(BoardOf({0, 4, 5}, {21, 22, 14}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  Press(device(), PointNode(0));
  EXPECT_NE(PointNode(0).label.find("picked up"), std::string::npos) << PointNode(0).label;
  EXPECT_NE(PointNode(1).label.find("can move here"), std::string::npos) << PointNode(1).label;
  Press(device(), PointNode(2));  // not a neighbour: refused, the stone is put down
  EXPECT_EQ(Board()[0], '1');
  // The refused move put the stone down, so it has to be picked up again before the move to its
  // neighbour 1.
  Press(device(), PointNode(0));
  Press(device(), PointNode(1));
  device().Wait(0.5);
  EXPECT_EQ(Board().substr(0, 2), ".1");
  EXPECT_FALSE(s().game.meTurn);
}

TEST_F(KeyboardPlay, EscapePutsAPickedStoneDownBeforeItAsksToLeave) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 4, 5}, {21, 22, 14}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  Press(device(), PointNode(0));
  ASSERT_NE(PointNode(1).label.find("can move here"), std::string::npos);
  device().Back();
  EXPECT_EQ(PointNode(1).label, "d1, empty");
  EXPECT_FALSE(app().Find("Canvas3/ConfirmPanel")->activeSelf);
  device().Back();
  EXPECT_TRUE(app().Find("Canvas3/ConfirmPanel")->activeSelf);
  // Behind the confirmation only its buttons are within reach.
  for (const FocusTarget& t : platform::FocusTargets(app())) {
    EXPECT_NE(t.node->Path().find("ConfirmPanel"), std::string::npos) << t.node->Path();
  }
  Press(device(), *app().Find("Canvas3/ConfirmPanel/Card/NoButton"));
  EXPECT_FALSE(app().Find("Canvas3/ConfirmPanel")->activeSelf);
}

TEST_F(KeyboardPlay, TheMarkShowsForKeysOnlyAndATouchTakesItAway) {
  Open(kOffline1vs1, {1});
  std::size_t plain = platform::BuildDrawList(app()).size();
  EXPECT_FALSE(app().KeyFocused());
  device().Arrow(FocusDirection::kUp);
  ASSERT_TRUE(app().KeyFocused());
  EXPECT_EQ(platform::BuildDrawList(app()).size(), plain + 8);  // two bands of four bars
  Tap(3);
  EXPECT_FALSE(app().KeyFocused());
  EXPECT_EQ(Board()[3], '1');
}

TEST_F(KeyboardPlay, AScreenReadersFocusMovesTheRingThereWithoutATap) {
  Open(kOffline1vs1, {1});
  // The new focus is read only after a frame has run, here and in the requests below.
  app().FocusOn(&PointNode(12));
  device().Frame();
  EXPECT_EQ(FocusedPoint(), 12);
  EXPECT_EQ(Board()[12], '.');
  device().Arrow(FocusDirection::kLeft);  // the keys go on from there
  EXPECT_EQ(FocusedPoint(), 11);
  device().Back();
  // Behind the confirmation the points are out of reach: the focus does not go there.
  app().FocusOn(&PointNode(0));
  device().Frame();
  EXPECT_FALSE(app().KeyFocused());
  app().FocusOn(app().Find("Canvas3/ConfirmPanel/Card/NoButton"));
  device().Frame();
  ASSERT_TRUE(app().KeyFocused());
  EXPECT_EQ(app().KeyFocused()->label, "No");
}

TEST_F(KeyboardPlay, PointsSayWhatStandsOnThemAndEachMoveIsAnnounced) {
  Open(kOffline1vs1, {1});
  // Taken before the first tap, so that what was said while the game opened is left out.
  std::size_t before = app().announcedCount();
  Tap(21);
  EXPECT_EQ(PointNode(21).label, "a7, Blue's stone");
  EXPECT_EQ(PointNode(0).label, "a1, empty");
  std::vector<std::string> said = app().AnnouncedSince(before);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), "Blue placed a stone on a7.");
  Tap(22);
  EXPECT_EQ(PointNode(22).label, "d7, Red's stone");
  said = app().AnnouncedSince(before);
  // `before` has not moved on, so the list still begins with Blue's line and Red's has to be
  // searched for.
  EXPECT_NE(std::find(said.begin(), said.end(), "Red placed a stone on d7."), said.end());
}

TEST(Spoken, NamesEveryPointOnceAndSaysEachActionForItsMode) {
  std::set<std::string> names;
  for (int k = 0; k < kPointCount; ++k) names.insert(PointName(k));
  EXPECT_EQ(names.size(), std::size_t(kPointCount));
  EXPECT_EQ(PointName(0), "a1");
  EXPECT_EQ(PointName(23), "g7");
  EXPECT_EQ(PointName(16), "d5");
  SpokenSides ai = SidesOfMode(kOffline1vsAI);
  // The flag tells whose action it is: false is the computer's here, true is the player's own.
  EXPECT_EQ(SpokenAction(Action::Move(0, 9), false, ai), "The computer moved from a1 to a4.");
  EXPECT_EQ(SpokenAction(Action::Remove(4), true, ai), "You removed the stone on d2.");
  // The second argument is the stone's colour and the third the player's: 2 against 1 is the
  // computer's stone, while 1 against 1 below is "your stone".
  EXPECT_EQ(PointLabel(4, 2, 1, ai, PointMark::kTakeable),
            "d2, the computer's stone, can be removed");
  EXPECT_EQ(PointLabel(4, 1, 1, SidesOfMode(kOnlineAnyone), PointMark::kNone), "d2, your stone");
}

// A player who never touches the screen: from the title to the result and back, by keys alone.
TEST(KeyboardGame, AWholeGameAgainstTheComputerIsPlayedByKeysFromTheTitleBackToIt) {
  testing::GuiDevice gui;
  gui.OpenTitleAtRest();
  platform::headless::HeadlessDevice& device = gui.device;
  Press(device, gui.Node("Canvas2/Modes/VsComputerButton"));
  device.Wait(0.5);
  ASSERT_EQ(gui.screen(), "PlayScene");
  auto& s = *gui.app().Find("SceneManager")->Get<PlaySceneManager>();
  std::mt19937 draw(21);
  int actions = 0;
  while (!s.resultPanel->activeSelf && actions < 300) {
    // While the computer is to act, or the game has ended and its result is not up yet, only time
    // moves on.
    if (!s.game.meTurn || s.game.gameEnded) {
      device.Wait(0.1);
      continue;
    }
    std::vector<Action> legal = LegalActions(s.game);
    ASSERT_FALSE(legal.empty());
    Action action = legal[draw() % legal.size()];
    std::string before = s.game.sRecord;
    Press(device, s.bdhList[action.point]->node());
    // A placement or a removal takes one press. A move takes two: the first picks the stone up,
    // the second names where it goes.
    if (action.kind == ActionKind::kMove) Press(device, s.bdhList[action.to]->node());
    ++actions;
    // An accepted action is written into the record, so an unchanged record means that the presses
    // had no effect.
    ASSERT_NE(s.game.sRecord, before)
        << "the keys did not take " << int(action.kind) << " " << PointName(action.point);
  }
  ASSERT_TRUE(s.resultPanel->activeSelf) << "no end after " << actions << " actions";
  Press(device, gui.Node("Canvas3/ResultPanel/LeaveButton"));
  device.random.Force({1});  // no full-screen advertisement on the way out
  Press(device, gui.Node("Canvas3/ConfirmPanel/Card/YesButton"));
  // Allows up to 100 waits of 0.1 seconds, ten in all, for the title to come back.
  for (int i = 0; i < 100 && gui.screen() != "AppNameScene"; ++i) device.Wait(0.1);
  EXPECT_EQ(gui.screen(), "AppNameScene");
}

}  // namespace
}  // namespace morris
