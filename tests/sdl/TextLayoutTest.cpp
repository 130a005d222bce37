// Where a text goes in its rectangle, and the size that makes a long text fit.
#include <gtest/gtest.h>

#include "platform/sdl/TextLayout.h"

namespace platform::sdl {
namespace {

TEST(TextLayout, Alignment_AcrossAsAskedAndCentredDown) {
  Rect area{100, 50, 400, 100};
  struct Case {
    TextAlign align;
    float x;
  };
  for (Case c :
       {Case{TextAlign::kLeft, 100}, Case{TextAlign::kCenter, 250}, Case{TextAlign::kRight, 400}}) {
    Rect placed = PlaceText(area, {100, 40}, c.align);
    EXPECT_FLOAT_EQ(placed.x, c.x);
    EXPECT_FLOAT_EQ(placed.y, 80);
    EXPECT_FLOAT_EQ(placed.w, 100);
    EXPECT_FLOAT_EQ(placed.h, 40);
  }
}

TEST(TextLayout, TooWide_SetSmallerToFitAndNeverLarger) {
  EXPECT_EQ(FittingFontPixels(60, 300, 400), 60);
  EXPECT_EQ(FittingFontPixels(60, 800, 400), 30);
  EXPECT_EQ(FittingFontPixels(60, 601, 600), 59);
  EXPECT_EQ(FittingFontPixels(60, 100000, 1), 1);
  EXPECT_EQ(FittingFontPixels(60, 300, 0), 60);
}

}  // namespace
}  // namespace platform::sdl
