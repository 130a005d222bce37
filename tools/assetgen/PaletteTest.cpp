// The two sides' stones stay apart for the common kinds of colour blindness, and one side's
// carry a mark that tells them apart without colour at all.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Art.h"

namespace assetgen {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;
using Linear = std::array<float, 3>;

float ToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Linear Seen(const Matrix& m, Color c) {
  const Linear in{ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  Linear out{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out[i] += m[i][j] * in[j];
  }
  return out;
}

float Luminance(Color c) {
  return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b);
}

struct Vision {
  const char* name;
  Matrix simulation;  // full dichromacy, in linear RGB (Machado, Oliveira and Fernandes 2009)
};

TEST(Palette, SideColours_StayApartForEachKindOfColourBlindness) {
  const Vision kinds[] = {
      {"protanopia",
       {{{0.152286f, 1.052583f, -0.204868f},
         {0.114503f, 0.786281f, 0.099216f},
         {-0.003882f, -0.048116f, 1.051998f}}}},
      {"deuteranopia",
       {{{0.367322f, 0.860646f, -0.227968f},
         {0.280085f, 0.672501f, 0.047413f},
         {-0.011820f, 0.042940f, 0.968881f}}}},
      {"tritanopia",
       {{{1.255528f, -0.076749f, -0.178779f},
         {-0.078411f, 0.930809f, 0.147602f},
         {0.004733f, 0.691367f, 0.303900f}}}},
  };
  for (const Vision& v : kinds) {
    const Linear blue = Seen(v.simulation, art::palette::kBlue);
    const Linear red = Seen(v.simulation, art::palette::kRed);
    const float apart = std::hypot(blue[0] - red[0], blue[1] - red[1], blue[2] - red[2]);
    EXPECT_GT(apart, 0.4f) << v.name;
  }
}

TEST(Palette, RedStones_CarryAMarkTheBlueOnesLack) {
  // Along a line through the dish: the ring stands out from the dish beside it on one side only.
  const Canvas blue = art::stone(art::palette::kBlue, false);
  const Canvas red = art::stone(art::palette::kRed, true);
  auto ringOverDish = [](const Canvas& c) {
    return Luminance(c.at(128 + 50, 128)) / Luminance(c.at(128 + 25, 128));
  };
  EXPECT_GT(ringOverDish(red), 3.0f);
  EXPECT_LT(ringOverDish(blue), 1.5f);
}

}  // namespace
}  // namespace assetgen
