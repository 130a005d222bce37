// The four mode icons of the title screen read as one set: each is a solid glyph (no line
// drawing among silhouettes) filling the same box, centred on its grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Art.h"

namespace assetgen {
namespace {

struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int pixels = 0;
  int deep = 0;  // pixels at least kDepth inside the glyph's edge
};

constexpr int kDepth = 4;

Ink Measure(const Canvas& glyph) {
  const int w = glyph.width(), h = glyph.height();
  std::vector<bool> in(w * h);
  Ink ink;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (glyph.at(x, y).a < 0.5f) continue;
      in[y * w + x] = true;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  auto inked = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && in[y * w + x]; };
  for (int step = 0; step < kDepth; ++step) {
    std::vector<bool> kept(w * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        kept[y * w + x] =
            inked(x, y) && inked(x - 1, y) && inked(x + 1, y) && inked(x, y - 1) && inked(x, y + 1);
      }
    }
    in = kept;
  }
  ink.deep = int(std::count(in.begin(), in.end(), true));
  return ink;
}

TEST(ModeIcons, AreSolidGlyphsFillingTheSameCentredBox) {
  struct Icon {
    const char* name;
    Canvas glyph;
  };
  const Icon icons[] = {{"icon_ai", art::iconAi()},
                        {"icon_1vs1", art::icon1vs1()},
                        {"icon_online", art::iconOnline()},
                        {"icon_friend", art::iconFriend()}};
  for (const Icon& icon : icons) {
    const Ink ink = Measure(icon.glyph);
    const int width = ink.right - ink.left + 1, height = ink.bottom - ink.top + 1;
    // A glyph drawn in strokes of 10 px or less has little of its ink that deep.
    EXPECT_GE(double(ink.deep) / ink.pixels, 0.35) << icon.name << ": solid, not strokes";
    EXPECT_NEAR(std::max(width, height), 100, 5) << icon.name;
    EXPECT_GE(std::min(width, height), 76) << icon.name << ": not a squat glyph";
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 63.5, 2) << icon.name << ": centred across";
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 63.5, 2) << icon.name << ": centred down";
  }
}

}  // namespace
}  // namespace assetgen
