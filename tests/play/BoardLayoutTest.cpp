/*
 * Opens the play screen at several sizes and checks its geometry: where the 24 points lie, which
 * points the lookups join, and how the board, the turn frame, the instruction line and the stones
 * share the screen. World positions are counted in boardDistance, the spacing between neighbouring
 * grid lines, while overlaps are compared in screen pixels through the view. Each Open lays the
 * screen out for the given width and height, so nodes and sizes are read again after it.
 */
#include "PlayFixture.h"

namespace morris {
namespace {

class BoardLayout : public PlayScreenTest {};

TEST_F(BoardLayout, PointsAreNumberedAndPlacedOnTheGrid) {
  Open(kOffline1vs1, {1});
  ASSERT_EQ(s().bdhList.size(), 24u);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(s().bdhList[k]->blockIndex, k);
  float d = s().boardDistance;
  auto at = [&](int k) { return s().bdhList[k]->node().localPosition; };
  // The grid runs from -3 to 3 spacings around the board's centre, and numbering goes row by row
  // from the bottom left. Point 11 is the left middle of the inner square, hence one spacing left
  // of the centre. Points lie at depth 600, stones at 500.
  ExpectNear(at(0), {-3 * d, -3 * d, 600});
  ExpectNear(at(23), {3 * d, 3 * d, 600});
  ExpectNear(at(11), {-d, 0, 600});
  EXPECT_FLOAT_EQ(s().bdhList[4]->node().localScale.x, d / 200);
}

// One lookup: from `point` in `direction` (0 right, 1 up, 2 left, 3 down) to the `expected` point,
// or -1.
struct Lookup {
  int point, direction, expected;
};

TEST_F(BoardLayout, LookupsGiveMinusOneOffTheTables) {
  Open(kOffline1vs1, {1});
  // From 4 up is 7 and down is 1. From 7 up and from 16 down lies the empty middle of the board,
  // so the answer is -1, as it is for points 24 and -1 and for direction 4, which are outside the
  // tables.
  const Lookup adjacent[] = {{4, 1, 7},   {4, 3, 1},  {7, 1, -1},  {16, 3, -1}, {11, 0, -1},
                             {12, 2, -1}, {0, 2, -1}, {24, 0, -1}, {-1, 0, -1}, {0, 4, -1}};
  for (const auto& c : adjacent) {
    EXPECT_EQ(s().GetAdjacentBlockIndex(c.point, c.direction), c.expected)
        << c.point << " dir " << c.direction;
  }
  // A diagonal leads to a corner of the next square inward, so two directions can share an answer:
  // 0 gives 3 both to the right and up. Point 6 is already on the innermost square and has none.
  const Lookup diagonal[] = {{0, 0, 3},   {0, 1, 3},   {0, 2, -1}, {1, 2, 3}, {19, 2, 15},
                             {23, 3, 20}, {30, 0, -1}, {6, 0, -1}, {6, 3, -1}};
  for (const auto& c : diagonal) {
    EXPECT_EQ(s().GetDiagonalBlockIndex(c.point, c.direction), c.expected)
        << c.point << " dir " << c.direction;
  }
}

TEST_F(BoardLayout, AdjacencyListsAreTheLookupResults) {
  Open(kOffline1vs1, {1});
  for (int k = 0; k < 24; ++k) {
    std::vector<int> found;
    for (int d = 0; d < 4; ++d) {
      if (int q = s().GetAdjacentBlockIndex(k, d); q >= 0) found.push_back(q);
    }
    // The lookups come in direction order, the stored list in ascending order, so the results are
    // sorted before the two are compared.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, s().adjacentIndexList[k]) << "point " << k;
  }
  // Points of the inner square keep an entry too, an empty one.
  EXPECT_EQ(s().diagonalIndexDicDic.size(), 24u);
  for (int inner : {6, 7, 8, 11, 12, 15, 16, 17})
    EXPECT_TRUE(s().diagonalIndexDicDic[inner].empty());
}

struct ScreenCase {
  int width, height;
  float boardDistance, halfHeight, backgroundSide;
};

TEST_F(BoardLayout, BoardFitsTheScreenAndWidensTheViewWhenTooWide) {
  // The board is seven spacings wide and fills the width. At 1080x1920 the usual 2400 units of
  // height give a width of 2400 * 1080 / 1920 = 1350. At 1536x2048 the width is 1800 and the
  // spacing about 257.1; eleven spacings need 2829 units, more than 2400, so half the height grows
  // to about 1414.
  const ScreenCase cases[] = {
      {1080, 2400, 1080.0f / 7, 1200, 1080},
      {1080, 1920, 1350.0f / 7, 1200, 1350},
      {1536, 2048, 1800.0f / 7, 11 * (1800.0f / 7) / 2, 1200.0f * 14 / 11},
  };
  for (const auto& c : cases) {
    Open(kOffline1vs1, {1}, c.width, c.height);
    EXPECT_FLOAT_EQ(s().boardDistance, c.boardDistance) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(s().boardStartPositionX, -3 * c.boardDistance);
    EXPECT_FLOAT_EQ(app().view().halfHeight, c.halfHeight);
    EXPECT_NEAR(app().Find("Canvas1/BoardBackground")->rect->sizeDelta.x, c.backgroundSide, 0.01);
    EXPECT_FLOAT_EQ(s().spotTf->localScale.x, c.boardDistance / 500);
  }
}

TEST_F(BoardLayout, LitTurnFrameStaysClearOfTheBoardOnEveryScreen) {
  // The frame at its online size; its lit square reaches 0.76 of the way to its edge.
  const std::pair<int, int> screens[] = {{540, 1200}, {720, 1280}, {1080, 2400}, {1536, 2048}};
  for (auto [width, height] : screens) {
    Open(kOffline1vs1, {1}, width, height);
    platform::Node& frame = *app().Find("RemainedSecondMaskImage");
    frame.rect->sizeDelta = {300, 300};
    platform::Rect lit = app().view().UiScreenRect(frame);
    // The lit square is centred in the frame, so its lower edge lies at 0.5 + 0.38 = 0.88 of the
    // frame's height, 264 of 300 units down.
    float litBottom = lit.y + lit.h * (0.5f + 0.5f * 0.76f);
    platform::Rect board = app().view().UiScreenRect(*app().Find("Canvas1/BoardBackground"));
    float gap = (board.y - litBottom) / app().view().PixelsPerCanvasUnit();
    EXPECT_GE(gap, 20) << width << "x" << height;
    // What shrinks to make room stays whole on the screen.
    EXPECT_GE(app().view().UiScreenRect(*app().Find("MeText")).y, 0) << width << "x" << height;
  }
}

struct BandCase {
  int width, height;
  float gapUnderBoard;  // canvas units between the board picture and the instruction line
};

TEST_F(BoardLayout, InstructionLineSharesTheRoomUnderTheBoard) {
  // The line's place in the layout keeps the banner clear; where the board leaves more room the
  // line rises to midway between that place and the board, and on the result card it is back.
  const BandCase cases[] = {
      {540, 1200, 137.5f}, {1080, 2400, 137.5f}, {720, 1280, 70}, {1536, 2048, 25.68f}};
  for (const auto& c : cases) {
    std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    Open(kOffline1vs1, {1}, c.width, c.height);
    const platform::View& view = app().view();
    platform::Rect board = view.UiScreenRect(*app().Find("Canvas1/BoardBackground"));
    platform::Node& line = *app().Find("InstructionText");
    platform::Rect placed = view.UiScreenRect(line);
    EXPECT_NEAR((placed.y - board.y - board.h) / view.PixelsPerCanvasUnit(), c.gapUnderBoard, 0.1)
        << where;
    // The line was measured in play above; showing the result moves it, so it is measured again
    // here.
    s().ShowWinResult();
    platform::Rect onCard = view.UiScreenRect(line);
    platform::Rect buttons = view.UiScreenRect(*app().Find("AgainButton"));
    platform::Rect caption = view.UiScreenRect(*app().Find("Canvas3/ResultPanel/ScoreCaption"));
    EXPECT_LE(onCard.y + onCard.h, buttons.y) << where << ": above the card's buttons";
    EXPECT_GE(onCard.y, caption.y + caption.h) << where << ": below the score";
  }
}

TEST_F(BoardLayout, OuterStonesStayInsideTheRimAndTheScreenEvenAtTheMillPulse) {
  // The board picture's rim and its groove take the outer 20 of its 1024 pixels.
  constexpr float kRimShare = 20.0f / 1024;
  // The points of the left and right columns, three spacings from the centre. The board takes the
  // whole width, so these stones have the least room.
  const int outerPoints[] = {0, 2, 9, 14, 21, 23};
  const std::pair<int, int> screens[] = {{540, 1200}, {720, 1280}, {1080, 2400}, {1536, 2048}};
  for (auto [width, height] : screens) {
    Open(kOffline1vs1, {1}, width, height);
    Position(BoardOf({0, 9, 21}, {2, 14, 23}), {1, 2, 0, 9}, {2, 2, 0, 9}, true);
    // Reads the stone's scale at the time of the call, so the same function measures it at rest
    // and during the pulse.
    auto stoneBox = [&](int point) {
      const platform::Node& stone = s().bdhList[point]->bh->node();
      platform::Vec2 centre = PixelOf(stone.localPosition);
      float half =
          stone.picture->size.x * stone.localScale.x / 2 * app().view().PixelsPerWorldUnit();
      return platform::Rect{centre.x - half, centre.y - half, 2 * half, 2 * half};
    };
    auto inside = [](platform::Rect box, platform::Rect frame) {
      return box.x >= frame.x && box.y >= frame.y && box.x + box.w <= frame.x + frame.w &&
             box.y + box.h <= frame.y + frame.h;
    };
    platform::Rect board = app().view().UiScreenRect(*app().Find("Canvas1/BoardBackground"));
    float rim = board.w * kRimShare;
    platform::Rect field{board.x + rim, board.y + rim, board.w - 2 * rim, board.h - 2 * rim};
    for (int point : outerPoints) {
      // A stone 172 wide at scale spacing / 260 reaches 0.33 spacings from its point, to 3.33 from
      // the centre; the rim begins at about 3.36. At 1.5 times its size it reaches almost 3.5,
      // over the rim but still on the screen, so the pulse is held to the screen only.
      EXPECT_TRUE(inside(stoneBox(point), field)) << width << "x" << height << " @" << point;
      s().AnimateThreeBlockCompletion(s().bdhList[point]->bh->node());
    }
    device().Wait(1.1);  // the pulse at its largest
    platform::Rect screen{0, 0, float(width), float(height)};
    for (int point : outerPoints) {
      EXPECT_TRUE(inside(stoneBox(point), screen)) << width << "x" << height << " @" << point;
    }
  }
}

}  // namespace
}  // namespace morris
