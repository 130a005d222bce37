// Touch feedback on the board: what it marks is what the legality rules allow, and it changes
// only pictures, never a stone's place, scale or hit area.
#include "Play/StoneFeedback.h"
#include "PlayFixture.h"

namespace morris {
namespace {

// Reads the feedback as the player would see it: marks on points, lifted stones and stones shown
// as takeable. The gathered lists are in ascending point order, so expected lists must be too.
class Feedback : public PlayScreenTest {
 protected:
  // Needs a stone on `point`; an empty point has no handler to follow.
  platform::Node& StoneAt(int point) { return s().bdhList[point]->bh->node(); }
  StoneFeedback& FeedbackAt(int point) { return *StoneAt(point).Get<StoneFeedback>(); }
  std::vector<int> MarkedPoints() {
    std::vector<int> marked;
    for (int k = 0; k < 24; ++k) {
      if (s().bdhList[k]->node().Child("Target")->activeSelf) marked.push_back(k);
    }
    return marked;
  }
  std::vector<int> TakeableStones() {
    std::vector<int> marked;
    for (int k = 0; k < 24; ++k) {
      // The stone is checked first, because FeedbackAt must not be called for an empty point.
      if (s().bdhList[k]->bh && FeedbackAt(k).takeable()) marked.push_back(k);
    }
    return marked;
  }
  // Presses the stone on `point` and moves the finger by (dx, dy) spacings, holding it there.
  void Hold(int point, float dx, float dy) {
    platform::Vec3 at = s().PointPosition(point);
    float d = s().boardDistance;
    app().PointerDown(PixelOf(at));
    // The press gets a frame of its own, so the move that follows is seen as a drag of a stone
    // already held.
    device().Frame();
    app().PointerMove(PixelOf({at.x + dx * d, at.y + dy * d, at.z}));
    device().Frame();
  }
  // Lifts the finger over the stone's own point, wherever Hold left it, so the stone goes back
  // instead of making a move.
  void Release(int point) {
    app().PointerUp(PixelOf(s().PointPosition(point)));
    device().Frame();
  }
};

// The phase Blue is in, and the points that must be marked while its stone on 4 is held.
struct HoldCase {
  int step;
  std::vector<int> marked;
};

TEST_F(Feedback, HeldStoneLiftsAndMarksWhereItMayGo) {
  // Blue on 4 with Red on 5: stepping reaches 1, 3 and 7; hopping every empty point.
  std::vector<int> everyEmpty;
  for (int k = 0; k < 24; ++k) {
    if (k != 4 && k != 5 && k != 0) everyEmpty.push_back(k);
  }
  const HoldCase cases[] = {{2, {1, 3, 7}}, {3, everyEmpty}};
  for (const auto& c : cases) {
    Open(kOffline1vs1, {1});
    Position(BoardOf({4, 0}, {5}), {1, c.step, 0, 9}, {2, 2, 0, 9}, true);
    // The position is set directly, without a hand-over, so the test itself makes Blue's stones
    // touchable.
    s().EnableOrDisableEqualColorBlockColliders(1, true);
    // Kept by value from before the touch: the lift may enlarge the picture but must leave the
    // scale alone, as the hit area depends on it.
    platform::Vec2 size = StoneAt(4).picture->size;
    platform::Vec3 scale = StoneAt(4).localScale;
    Hold(4, 0.3f, 0.1f);
    EXPECT_TRUE(FeedbackAt(4).lifted()) << c.step;
    EXPECT_GT(StoneAt(4).picture->size.x, size.x);
    EXPECT_TRUE(StoneAt(4).Child("Shadow")->activeSelf);
    EXPECT_EQ(StoneAt(4).localScale, scale) << "the hit area keeps its size";
    EXPECT_FALSE(FeedbackAt(0).lifted());
    EXPECT_EQ(MarkedPoints(), c.marked) << "step " << c.step;
    Release(4);
    EXPECT_FALSE(FeedbackAt(4).lifted());
    EXPECT_TRUE(MarkedPoints().empty());
  }
}

TEST_F(Feedback, TappedStoneStaysLiftedWithItsMarksUntilPutDown) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({4, 0}, {5}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  Tap(4);
  device().Frame();
  EXPECT_TRUE(FeedbackAt(4).lifted());
  EXPECT_EQ(MarkedPoints(), (std::vector<int>{1, 3, 7}));
  Tap(0);  // another stone of the mover's is picked instead
  device().Frame();
  EXPECT_FALSE(FeedbackAt(4).lifted());
  EXPECT_TRUE(FeedbackAt(0).lifted());
  // The neighbours of 0. The marks of 4 must be gone, including 3 and 7, which 0 cannot reach.
  EXPECT_EQ(MarkedPoints(), (std::vector<int>{1, 9}));
  Tap(0);
  device().Frame();
  EXPECT_FALSE(FeedbackAt(0).lifted());
  EXPECT_TRUE(MarkedPoints().empty());
}

TEST_F(Feedback, NothingLiftsOrIsMarkedWhenTheTouchMeansNothing) {
  // Red's stone during Blue's turn, and Blue's own during Blue's removal.
  Open(kOffline1vs1, {1});
  Position(BoardOf({4}, {5, 20}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  // Red's stones are made touchable on purpose: the press does reach the stone, and it is the turn
  // that keeps it from lifting.
  s().EnableOrDisableEqualColorBlockColliders(2, true);
  Hold(5, 0.3f, 0);
  EXPECT_FALSE(FeedbackAt(5).lifted());
  EXPECT_TRUE(MarkedPoints().empty());
  Release(5);
  // Against the computer its removal is its own: nothing is marked for the player.
  Open(kOffline1vsAI, {2});
  // The player is Red here and the computer has a removal due. 9 and 20 stand in no mill and could
  // be taken, but not by the player.
  Position(BoardOf({0, 1, 2}, {9, 20}), {2, 1, 0, 3}, {1, 1, 1, 3}, false);
  device().Frame();
  EXPECT_TRUE(TakeableStones().empty());
}

TEST_F(Feedback, RemovalMarksTheTakeableStonesAndAProtectedOneShakes) {
  Open(kOffline1vs1, {1});
  // Red's 3-4-5 is a mill, 20 and 23 are not.
  Position(BoardOf({0, 1, 2}, {3, 4, 5, 20, 23}), {1, 1, 1, 3}, {2, 1, 0, 5}, true);
  s().EnableOrDisableEqualColorBlockColliders(2, true);
  device().Frame();
  EXPECT_EQ(TakeableStones(), (std::vector<int>{20, 23}));
  platform::Vec3 at = StoneAt(4).localPosition;
  Tap(4);
  EXPECT_EQ(s().toastText->text->content, "Impossible");
  // The sway is read in the middle of its course and again at 0.5 seconds, when the offset must be
  // exactly zero, or the picture would stay beside its hit area.
  device().Wait(0.1);
  EXPECT_NE(StoneAt(4).picture->offset.x, 0) << "the picture sways";
  EXPECT_EQ(StoneAt(4).localPosition, at) << "the stone stays";
  device().Wait(0.4);
  EXPECT_EQ(StoneAt(4).picture->offset.x, 0);
  Tap(20);
  EXPECT_TRUE(TakeableStones().empty()) << "the removal is done";
}

TEST_F(Feedback, RemovedStoneShrinksAwayWhileTheBoardForgetsItAtOnce) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 1, 2}, {20}), {1, 1, 1, 3}, {2, 1, 0, 1}, true);
  s().EnableOrDisableEqualColorBlockColliders(2, true);
  // Copied before the tap, since the point no longer leads to the stone afterwards.
  platform::Vec2 size = StoneAt(20).picture->size;
  Tap(20);
  EXPECT_EQ(s().bdhList[20]->bh, nullptr);
  // What shrinks is a separate node without a hit area. The point is already empty for the rules,
  // and the leftover picture cannot catch a touch meant for it.
  platform::Node* ghost = app().Find("RemovedStone");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->picture->name, "stone_red");
  EXPECT_EQ(ghost->hitArea, std::nullopt) << "nothing left to touch";
  device().Wait(0.1);
  EXPECT_LT(app().Find("RemovedStone")->picture->size.x, size.x);
  device().Wait(0.3);
  // The node is looked up by name each time, as it is gone once the shrinking ends.
  EXPECT_EQ(app().Find("RemovedStone"), nullptr);
}

TEST_F(Feedback, PlacedStoneDropsOntoItsPointAtItsOwnScale) {
  Open(kOffline1vs1, {1});
  Tap(4);
  platform::Node& stone = StoneAt(4);
  platform::Vec2 rest{172, 172};
  EXPECT_GT(stone.picture->size.x, rest.x);
  // Place and scale are final from the first moment; only the picture starts larger and settles to
  // 172. With a spacing of 1080 / 7, about 154.3, the scale is 0.593 and the settled picture about
  // 102 units wide, two thirds of the spacing.
  ExpectNear(stone.localPosition, s().PointPosition(4, 500));
  EXPECT_FLOAT_EQ(stone.localScale.x, s().boardDistance / 260);
  device().Wait(0.2);
  EXPECT_FLOAT_EQ(stone.picture->size.x, rest.x);
}

}  // namespace
}  // namespace morris
