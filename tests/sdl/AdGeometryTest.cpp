// Where the simulated advertisements go on phone and tablet screens.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/AdGeometry.h"

namespace platform::sdl {
namespace {

// A screen and what is expected of it. The banner height follows from the width in dp: 1080 / 3 =
// 360 dp gives 50, while 1536 / 3.2 = 480 dp falls in the next class and gives 60.
struct Screen {
  Vec2 size;
  float pixelsPerDp;
  float bannerHeightDp;
};

class AdGeometryTest : public ::testing::TestWithParam<Screen> {};

TEST_P(AdGeometryTest, BottomBannerSpansTheWidthAtTheBottomAndTheRectangleIsCentred) {
  const Screen s = GetParam();
  // Stops the test at once on a mismatch, since the sizes expected below are multiples of this
  // scale.
  ASSERT_FLOAT_EQ(PixelsPerDp(s.size), s.pixelsPerDp);

  Rect bottom = BannerArea(BannerSize::kAdaptivePortraitFullWidth, BannerPosition::kBottom, s.size);
  EXPECT_FLOAT_EQ(bottom.x, 0);
  EXPECT_FLOAT_EQ(bottom.w, s.size.x);
  // On the 540 by 1200 screen this is 50 * 1.5 = 75 pixels, so the banner starts at y = 1125.
  EXPECT_FLOAT_EQ(bottom.h, s.bannerHeightDp * s.pixelsPerDp);
  EXPECT_FLOAT_EQ(bottom.y + bottom.h, s.size.y);

  Rect centre = BannerArea(BannerSize::kMediumRectangle, BannerPosition::kCenter, s.size);
  EXPECT_FLOAT_EQ(centre.w, 300 * s.pixelsPerDp);
  EXPECT_FLOAT_EQ(centre.h, 250 * s.pixelsPerDp);
  EXPECT_FLOAT_EQ(centre.x + centre.w / 2, s.size.x / 2);
  EXPECT_FLOAT_EQ(centre.y + centre.h / 2, s.size.y / 2);

  Rect close = CloseButtonArea(s.size);
  EXPECT_GE(close.w, 48 * s.pixelsPerDp);  // a finger's width
  EXPECT_LE(close.x + close.w, s.size.x);
  EXPECT_GE(close.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdGeometryTest,
                         ::testing::Values(Screen{{540, 1200}, 1.5f, 50},
                                           Screen{{1080, 2400}, 3, 50},
                                           Screen{{1536, 2048}, 3.2f, 60}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           // The cast to int matters: std::to_string of a float writes
                           // "540.000000", and a test name may not contain a dot.
                           return std::to_string(int(info.param.size.x)) + "x" +
                                  std::to_string(int(info.param.size.y));
                         });

TEST(AdaptiveBannerHeight, FollowsTheWidthClasses) {
  // Both ends of the classes are tried, as a wrong comparison shows only there: 399 dp still gets
  // 50 and 400 dp gets 60.
  const std::pair<float, float> cases[] = {{320, 50}, {399, 50}, {400, 60},
                                           {719, 60}, {720, 90}, {1024, 90}};
  for (auto [widthDp, heightDp] : cases) {
    EXPECT_EQ(AdaptiveBannerHeightDp(widthDp), heightDp) << widthDp << " dp wide";
  }
}

}  // namespace
}  // namespace platform::sdl
