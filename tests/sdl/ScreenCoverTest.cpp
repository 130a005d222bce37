// Which command of a frame hides everything drawn before it.
#include <gtest/gtest.h>

#include "platform/sdl/ScreenCover.h"

namespace platform::sdl {
namespace {

// Each case hands a list of commands to LastScreenCover together with a function that tells which
// area a command paints opaque, and compares the index that comes back. Using OpaqueByName for
// that function keeps pictures and a renderer out of the test. Indices count from 0 in drawing
// order, and nullopt means that no command covers the screen.
constexpr Vec2 kScreen{1080, 2400};

// A picture whose name says whether it paints its area opaque.
DrawCommand Picture(const char* name, Rect area) {
  DrawCommand c;
  c.picture = name;
  c.area = area;
  return c;
}

// The name alone decides: "opaque" yields the command's own area, and another name such as "glass"
// yields nothing.
std::optional<Rect> OpaqueByName(const DrawCommand& c) {
  if (c.picture != "opaque") return std::nullopt;
  return c.area;
}

struct CoverCase {
  const char* name;
  std::vector<DrawCommand> commands;
  std::optional<std::size_t> cover;
};

// GoogleTest finds this by overload and prints the case's name when a test fails, instead of the
// struct's bytes.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class Covers : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covers, LastOpaquePictureOverTheWholeScreen_HidesWhatCameBefore) {
  const CoverCase& c = GetParam();
  EXPECT_EQ(LastScreenCover(c.commands, kScreen, OpaqueByName), c.cover);
}

const Rect kFull{0, 0, 1080, 2400};

// A cover may reach past the screen: from -3 with width 1090 it ends at 1087, beyond 1080. One
// pixel missing at an edge is enough to rule it out.
INSTANTIATE_TEST_SUITE_P(
    Frames, Covers,
    ::testing::Values(
        CoverCase{"NothingDrawn", {}, std::nullopt},
        CoverCase{"OpaqueBackgroundFirst", {Picture("opaque", kFull), Picture("glass", kFull)}, 0},
        CoverCase{"LaterOfTwoCovers",
                  {Picture("glass", kFull), Picture("opaque", kFull), Picture("opaque", kFull),
                   Picture("glass", {10, 10, 50, 50})},
                  2},
        CoverCase{"SeeThroughOverTheScreen", {Picture("glass", kFull)}, std::nullopt},
        CoverCase{"BeyondEveryEdge", {Picture("opaque", {-3, -5, 1090, 2410})}, 0},
        CoverCase{"PixelShortAtTheRight", {Picture("opaque", {0, 0, 1079, 2400})}, std::nullopt},
        CoverCase{"PixelShortAtTheTop", {Picture("opaque", {0, 1, 1080, 2400})}, std::nullopt}));

}  // namespace
}  // namespace platform::sdl
