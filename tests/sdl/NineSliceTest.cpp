// Nine-slice geometry: corner sizes, shrinking borders, and pieces that tile the target.
#include <gtest/gtest.h>

#include "platform/sdl/NineSlice.h"

namespace platform::sdl {
namespace {

// A picture, its target and the expected split. The corners are the expected sizes after borders
// too wide for the picture or the target have shrunk.
struct SliceCase {
  const char* name;
  Vec2 texture;
  float sourceBorder;
  Rect target;
  float targetBorder;
  std::size_t pieces;
  float sourceCorner, targetCorner;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class Slices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(Slices, Picture_CornersKeptAndTargetTiledExactly) {
  const SliceCase& c = GetParam();
  auto pieces = NineSlice(c.texture, c.sourceBorder, c.target, c.targetBorder);
  ASSERT_EQ(pieces.size(), c.pieces);
  const SlicePiece& corner = pieces.front();
  EXPECT_FLOAT_EQ(corner.source.w, c.sourceCorner);
  EXPECT_FLOAT_EQ(corner.target.w, c.targetCorner);
  EXPECT_FLOAT_EQ(corner.target.h, c.targetCorner);
  float area = 0;
  for (const SlicePiece& p : pieces) {
    // Within half a pixel: the edges are rounded to whole pixels.
    EXPECT_GE(p.target.x, c.target.x - 0.5f);
    EXPECT_GE(p.target.y, c.target.y - 0.5f);
    EXPECT_LE(p.target.x + p.target.w, c.target.x + c.target.w + 0.5f);
    EXPECT_LE(p.target.y + p.target.h, c.target.y + c.target.h + 0.5f);
    EXPECT_LE(p.source.x + p.source.w, c.texture.x);
    area += p.target.w * p.target.h;
  }
  // Moving each edge by up to half a pixel changes the area by about w + h at most, hence the
  // tolerance.
  EXPECT_NEAR(area, c.target.w * c.target.h, c.target.w + c.target.h);
  // Relies on the pieces coming row by row; neighbours in the list with different tops belong to
  // different rows and are skipped.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const Rect& a = pieces[i - 1].target;
    const Rect& b = pieces[i].target;
    if (a.y == b.y) {
      EXPECT_FLOAT_EQ(a.x + a.w, b.x) << "pieces of a row meet";
    }
  }
}

// The narrow target is 80 wide and cannot hold two borders of 64, so each shrinks to 40 and the
// middle column vanishes, leaving 2 * 3 = 6 pieces. In the fractional target the corner runs from
// 10.4 to 65, which snaps to 10 and 65 and gives 55.
INSTANTIATE_TEST_SUITE_P(
    NineSlice, Slices,
    ::testing::Values(
        SliceCase{"RoomyTarget", {256, 128}, 60, {10, 20, 400, 130}, 30, 9, 60, 30},
        SliceCase{"NarrowTarget", {256, 256}, 64, {0, 0, 80, 200}, 64, 6, 64, 40},
        SliceCase{"BorderWiderThanPicture", {64, 64}, 50, {0, 0, 300, 300}, 50, 9, 31, 50},
        // A scaled screen: fractional edges are snapped to pixels, keeping no gaps.
        SliceCase{
            "FractionalTarget", {256, 256}, 64, {10.4f, 20.4f, 300.2f, 200.7f}, 54.6f, 9, 64, 55}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::sdl
