#include "Gui/AudioManager.h"
#include "PlayFixture.h"

namespace morris {
namespace {

class Input : public PlayScreenTest {
 protected:
  int Errors() {
    const auto& p = device().audio.played;
    return int(std::count(p.begin(), p.end(), "error"));
  }
  // Where the stone on `point` stands once every slide is over.
  void Settle() { device().Wait(0.5); }
};

TEST_F(Input, TapPlacesForTheSideToActOnly) {
  Open(kOffline1vs1, {1});
  Tap(4);
  EXPECT_EQ(Board(), BoardOf({4}, {}));
  Tap(4);  // occupied, and the stone's hit area is off: the point takes it and ignores it
  Tap(5);
  EXPECT_EQ(Board(), BoardOf({4}, {5}));
  EXPECT_EQ(s().game.sRecord, "t1-p-4,o-p-5");
}

TEST_F(Input, TapIsIgnoredAfterNinePlacementsOrWithARemovalDue) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 4}, {23}), {1, 1, 1, 5}, {2, 1, 0, 5}, true);
  Tap(10);
  Position(BoardOf({0, 4}, {23}), {1, 1, 0, 9}, {2, 1, 0, 5}, true);
  Tap(10);
  EXPECT_EQ(s().BlockColorAt(10), 0);
  EXPECT_TRUE(device().audio.played.empty());
}

TEST_F(Input, ComputerTurnTapsAreIgnored) {
  Open(kOffline1vsAI, {2});
  Tap(3);
  EXPECT_EQ(s().BlockColorAt(3), 0);
}

TEST_F(Input, RemovalRespectsMillsUntilEveryStoneStandsInOne) {
  Open(kOffline1vs1, {1});
  // Red's 3-4-5 is a mill, 20 is not.
  Position(BoardOf({0, 1, 2}, {3, 4, 5, 20}), {1, 1, 1, 3}, {2, 1, 0, 4}, true);
  s().EnableOrDisableEqualColorBlockColliders(2, true);
  Tap(4);
  EXPECT_EQ(s().toastText->text->content, "Impossible");
  EXPECT_EQ(s().BlockColorAt(4), 2);
  Tap(20);
  EXPECT_EQ(s().BlockColorAt(20), 0);
  EXPECT_EQ(s().game.meRemoveStep, 0);

  Position(BoardOf({0, 1, 2}, {3, 4, 5}), {1, 1, 2, 3}, {2, 1, 0, 4}, true);
  s().EnableOrDisableEqualColorBlockColliders(2, true);
  Tap(4);
  EXPECT_EQ(s().BlockColorAt(4), 0);
}

TEST_F(Input, RefusedRemovalShowsItsToastJustAboveTheStone) {
  // Red's mills 0-1-2 (bottom row) and 21-22-23 (top row), touched at either end of the board.
  struct Case {
    int point, width, height;
  };
  const Case cases[] = {{0, 1080, 2400}, {23, 1080, 2400}, {21, 540, 1200}, {2, 1536, 2048}};
  for (const auto& c : cases) {
    Open(kOffline1vs1, {1}, c.width, c.height);
    Position(BoardOf({9, 10, 11}, {0, 1, 2, 21, 22, 23}), {1, 1, 1, 3}, {2, 1, 0, 6}, true);
    s().EnableOrDisableEqualColorBlockColliders(2, true);
    Tap(c.point);
    platform::Node& area = *app().Find("Canvas3/ToastArea");
    ASSERT_TRUE(area.activeSelf);
    platform::Rect toast = app().view().UiScreenRect(area);
    platform::Vec2 stone = PixelOf(s().PointPosition(c.point));
    float spacing = s().boardDistance * app().view().PixelsPerWorldUnit();
    std::string where = std::to_string(c.point) + " at " + std::to_string(c.width);
    EXPECT_LT(toast.y + toast.h, stone.y) << where << ": the toast is above the stone";
    EXPECT_LT(stone.y - (toast.y + toast.h), spacing) << where << ": and close to it";
    EXPECT_GE(toast.x, 0) << where;
    EXPECT_LE(toast.x + toast.w, c.width) << where;
    device().Wait(2.1);
    EXPECT_FALSE(area.activeSelf) << where << ": gone once faded";
  }
}

TEST_F(Input, RedRemovesByTapInTwoPlayerMode) {
  Open(kOffline1vs1, {2});
  Position(BoardOf({6, 10}, {0, 1, 2}), {1, 1, 0, 2}, {2, 1, 1, 3}, false);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  Tap(6);
  EXPECT_EQ(Board(), BoardOf({10}, {0, 1, 2}));
  EXPECT_TRUE(s().game.meTurn);
}

TEST_F(Input, TapReachesTheNearestStoneWhenAPulsingNeighbourOverlapsIt) {
  // Red's 9 is at the height of its mill pulse, its touch area over 10's near edge; both may be
  // removed. 9 comes first in tree order, so only the nearer centre gives the overlap to 10.
  const float offsetsTowardNine[] = {0, 0.2f, 0.4f};
  for (float offset : offsetsTowardNine) {
    Open(kOffline1vs1, {1});
    Position(BoardOf({0, 1, 2}, {9, 10, 20}), {1, 1, 1, 3}, {2, 1, 0, 3}, true);
    s().EnableOrDisableEqualColorBlockColliders(2, true);
    s().AnimateThreeBlockCompletion(s().bdhList[9]->bh->node());
    device().Wait(1.1);
    platform::Vec3 at = s().PointPosition(10);
    device().Tap(PixelOf({at.x - offset * s().boardDistance, at.y, at.z}));
    EXPECT_EQ(Board(), BoardOf({0, 1, 2}, {9, 20})) << "tap " << offset << " toward 9";
  }
}

struct DragCase {
  float dx, dy;
  int target;  // -1: slides back
};

TEST_F(Input, MoveDragsTakeTheMainDirection) {
  // A Blue stone on 4 with neighbours 1 (down), 3 (left), 5 (right), 7 (up); 5 is taken.
  const DragCase cases[] = {
      {0.1f, 0.9f, 7},   {0, -0.8f, 1}, {-0.7f, 0.2f, 3}, {0.9f, 0, -1},  // 5 is occupied
      {0.5f, 0.5f, 7},  // a tie counts as vertical
      {-0.5f, -0.5f, 1},
  };
  for (const auto& c : cases) {
    // A screen on which the spacing is 200 world units and a pixel is one unit, so ties are exact.
    Open(kOffline1vs1, {1}, 1400, 2400);
    Position(BoardOf({4, 20, 21, 22}, {5, 10, 13, 16}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
    s().EnableOrDisableEqualColorBlockColliders(1, true);
    DragBy(4, c.dx, c.dy);
    Settle();
    if (c.target < 0) {
      EXPECT_EQ(s().BlockColorAt(4), 1) << c.dx << "," << c.dy;
      EXPECT_EQ(Errors(), 1);
      ExpectNear(s().bdhList[4]->bh->node().localPosition,
                 {s().PointPosition(4).x, s().PointPosition(4).y, 500});
    } else {
      EXPECT_EQ(s().BlockColorAt(c.target), 1) << c.dx << "," << c.dy;
      EXPECT_FALSE(s().game.meTurn);
    }
  }
}

TEST_F(Input, ARefusedMoveVibratesUnlessTheSoundIsSwitchedOff) {
  for (int sound : {1, 0}) {
    Open(kOffline1vs1, {1});
    app().prefs().SetInt(kAudioOnOffKey, sound);
    Position(BoardOf({0, 20, 21, 22}, {5, 10, 13, 16}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
    s().EnableOrDisableEqualColorBlockColliders(1, true);
    DragBy(0, -0.8f, 0);  // nothing left of 0
    Settle();
    EXPECT_EQ(device().system.vibrations.size(), std::size_t(sound)) << "sound " << sound;
    // Moves that are made do not buzz offline.
    DragBy(0, 0, 0.9f);
    Settle();
    EXPECT_EQ(device().system.vibrations.size(), std::size_t(sound)) << "sound " << sound;
  }
}

TEST_F(Input, MoveDragWithoutANeighbourSlidesBack) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 20, 21, 22}, {5, 10, 13, 16}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  DragBy(0, -0.8f, 0);  // nothing left of 0
  Settle();
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(Board(), BoardOf({0, 20, 21, 22}, {5, 10, 13, 16}));
  EXPECT_TRUE(s().game.meTurn);
}

TEST_F(Input, ADragTheSystemCancelsSlidesBackWithoutAMove) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({4, 20, 21, 22}, {5, 10, 13, 16}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  platform::Vec3 start = s().PointPosition(4);
  device().CancelledDrag(PixelOf(start), PixelOf(s().PointPosition(7)));
  Settle();
  EXPECT_EQ(Board(), BoardOf({4, 20, 21, 22}, {5, 10, 13, 16}));
  EXPECT_TRUE(s().game.meTurn);
  EXPECT_EQ(Errors(), 0);
  ExpectNear(s().bdhList[4]->bh->node().localPosition, {start.x, start.y, 500});
  // The next drag moves the stone as ever.
  DragBy(4, 0, 0.9f);
  Settle();
  EXPECT_EQ(s().BlockColorAt(7), 1);
}

struct TapMoveCase {
  int step;
  std::vector<int> taps;  // points, kOffBoard for the background
  std::string board;      // after the taps
  int errors;
};

constexpr int kOffBoard = -1;

TEST_F(Input, TapPicksAStoneAndATapOnWhereItMayGoMovesIt) {
  // Blue on 4, 20, 21, 22 against Red on 5, 10, 13, 16.
  const std::string start = BoardOf({4, 20, 21, 22}, {5, 10, 13, 16});
  const TapMoveCase cases[] = {
      {2, {4, 7}, BoardOf({7, 20, 21, 22}, {5, 10, 13, 16}), 0},
      {2, {4}, start, 0},                // picked, waiting: a tap alone moves nothing
      {2, {4, 4, 7}, start, 0},          // the same stone again puts it down
      {2, {4, kOffBoard, 7}, start, 0},  // so does a tap beside the board
      {2, {4, 5, 7}, start, 0},          // and one on the other side's stone
      {2, {4, 8, 7}, start, 1},          // a point it may not reach: refused and put down
      {2, {4, 20, 19}, BoardOf({4, 19, 21, 22}, {5, 10, 13, 16}), 0},  // another stone instead
      {2, {4, 20, 7}, start, 1},  // ... which cannot reach where the first could
      {3, {4, 17}, BoardOf({17, 20, 21, 22}, {5, 10, 13, 16}), 0},  // hopping anywhere empty
      {3, {4, 4, 17}, start, 0},
  };
  for (const auto& c : cases) {
    Open(kOffline1vs1, {1});
    Position(start, {1, c.step, 0, 9}, {2, 2, 0, 9}, true);
    s().EnableOrDisableEqualColorBlockColliders(1, true);
    std::string taps;
    for (int point : c.taps) {
      taps += std::to_string(point) + " ";
      if (point == kOffBoard) {
        // Between the outer corner and the middle square, clear of every point.
        platform::Vec3 a = s().PointPosition(0), b = s().PointPosition(4);
        device().Tap(PixelOf({(a.x + b.x) / 2, (a.y + b.y) / 2, a.z}));
      } else {
        Tap(point);
      }
    }
    Settle();
    EXPECT_EQ(Board(), c.board) << "step " << c.step << ", taps " << taps;
    EXPECT_EQ(Errors(), c.errors) << "taps " << taps;
    EXPECT_EQ(device().system.vibrations.size(), std::size_t(c.errors))
        << "taps " << taps << ": refused as a drag is, with a vibration";
    EXPECT_EQ(s().game.meTurn, c.board == start) << "taps " << taps;
    for (int k = 0; k < 24; ++k) {
      if (BlockHandler* stone = s().bdhList[k]->bh) {
        ExpectNear(stone->node().localPosition, s().PointPosition(k, 500));
      }
    }
  }
}

TEST_F(Input, PickedStoneIsForgottenWhenTheTurnPasses) {
  // In the two-player game Blue picks 4 and then moves 20 by a drag; Red's turn starts clean.
  Open(kOffline1vs1, {1});
  Position(BoardOf({4, 20, 21, 22}, {5, 10, 13, 16}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  Tap(4);
  DragBy(20, -1, 0);
  Settle();
  EXPECT_EQ(s().BlockColorAt(19), 1);
  EXPECT_EQ(s().PickedStone(), nullptr);
  Tap(7);
  EXPECT_EQ(s().BlockColorAt(7), 0);
}

TEST_F(Input, HopDropsOnTheNearestEmptyPoint) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 20, 21}, {5, 10, 13, 16}), {1, 3, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  DragTo(0, 17);
  EXPECT_EQ(s().BlockColorAt(17), 1);
}

struct HopCase {
  std::string board;  // Blue hops the stone on `from`
  int from;
  float dx, dy;  // the drag, in point spacings
  int target;
};

TEST_F(Input, HopDiagonalCorrectionTakesTheAdjacentPointOnlyAlongTheAxis) {
  // A short drag from a corner along a side ends nearest to the corner of the next square
  // inward (the diagonal). Within 10 degrees of the side it means the adjacent point. Each
  // direction is dragged from two corners, so that it leans to either side of its axis, once at
  // 8.5 degrees (corrected) and once at 11.3 degrees (not).
  auto from = [](int corner) { return BoardOf({corner, 7, 16}, {4, 10, 13, 19}); };
  const HopCase cases[] = {
      {BoardOf({0, 20, 21}, {10, 13, 16, 19}), 0, 0.95f, 0.9f, 3},  // steep: no correction
      {BoardOf({0, 1, 20}, {10, 13, 16, 19}), 0, 1.0f, 0.15f, 3},   // 1 taken: stays on 3
      // right
      {BoardOf({0, 20, 21}, {10, 13, 16, 19}), 0, 1.0f, 0.15f, 1},
      {BoardOf({0, 20, 21}, {10, 13, 16, 19}), 0, 1.0f, 0.2f, 3},
      {from(21), 21, 1.0f, -0.15f, 22},
      {from(21), 21, 1.0f, -0.2f, 18},
      // up
      {from(0), 0, 0.15f, 1.0f, 9},
      {from(0), 0, 0.2f, 1.0f, 3},
      {from(2), 2, -0.15f, 1.0f, 14},
      {from(2), 2, -0.2f, 1.0f, 5},
      // left
      {from(2), 2, -1.0f, 0.15f, 1},
      {from(2), 2, -1.0f, 0.2f, 5},
      {from(23), 23, -1.0f, -0.15f, 22},
      {from(23), 23, -1.0f, -0.2f, 20},
      // down
      {from(21), 21, 0.15f, -1.0f, 9},
      {from(21), 21, 0.2f, -1.0f, 18},
      {from(23), 23, -0.15f, -1.0f, 14},
      {from(23), 23, -0.2f, -1.0f, 20},
  };
  for (const auto& c : cases) {
    Open(kOffline1vs1, {1});
    Position(c.board, {1, 3, 0, 9}, {2, 2, 0, 9}, true);
    s().EnableOrDisableEqualColorBlockColliders(1, true);
    DragBy(c.from, c.dx, c.dy);
    EXPECT_EQ(s().BlockColorAt(c.target), 1)
        << c.board << " from " << c.from << " by " << c.dx << "," << c.dy;
  }
}

TEST_F(Input, HopDroppedNearItsOwnPointStepsOrSlidesBack) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 20, 21}, {10, 13, 16, 19}), {1, 3, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  DragBy(0, 0, 0.3f);  // short drag up: a step to 9
  EXPECT_EQ(s().BlockColorAt(9), 1);

  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 9, 20}, {10, 13, 16, 19}), {1, 3, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  DragBy(0, 0, 0.3f);  // 9 is taken: back
  Settle();
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(s().BlockColorAt(0), 1);
}

TEST_F(Input, ScreenToWorldKeepsTheGrabOffset) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({4, 20, 21, 22}, {10, 13, 16, 19}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(1, true);
  platform::Vec3 p = s().PointPosition(4);
  float d = s().boardDistance;
  platform::Vec2 grab = PixelOf({p.x + 0.2f * d, p.y, p.z});
  app().PointerDown(grab);
  device().Frame();
  app().PointerMove({grab.x, grab.y - 100});
  device().Frame();
  platform::Vec3 at = s().bdhList[4]->bh->node().localPosition;
  float worldPerPixel = 1 / app().view().PixelsPerWorldUnit();
  EXPECT_NEAR(at.x, p.x, 1e-2);
  EXPECT_NEAR(at.y, p.y + 100 * worldPerPixel, 1e-2);
  EXPECT_FLOAT_EQ(at.z, 500);
}

TEST_F(Input, AngleAndApproximation) {
  EXPECT_FLOAT_EQ(BlockHandler::GetAngle({0, 0, 0}, {1, 0, 0}), 0);
  EXPECT_NEAR(BlockHandler::GetAngle({0, 0, 0}, {-1, 0, 0}), 180, 1e-3);
  EXPECT_NEAR(BlockHandler::GetAngle({0, 0, 0}, {0, -1, 0}), -90, 1e-3);
  EXPECT_TRUE(BlockHandler::CheckApproximateValue(1, 1.00005f));
  EXPECT_FALSE(BlockHandler::CheckApproximateValue(1, 1.001f));
}

}  // namespace
}  // namespace morris
