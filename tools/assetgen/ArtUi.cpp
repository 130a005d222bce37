// Screen background, cards, buttons, toasts, spinner, particles and result banners.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Art.h"
#include "Shapes.h"

namespace assetgen::art {

using namespace palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Each full-canvas layer passes a shape that is -1 everywhere, which fill turns into coverage 1,
// so only the paint decides what shows. The opaque gradient must come first; the later layers are
// translucent and tint it.
Canvas background() {
  const float w = 540, h = 1200;
  Canvas c(540, 1200);
  c.fill([](float, float) { return -1.0f; },
         linear(0, 0, 0, h, {{0, hex(0x0d2f50)}, {0.55f, hex(0x0b2644)}, {1, hex(0x081a30)}}));
  // A teal glow from above where the board sits.
  c.fill([](float, float) { return -1.0f; },
         radial(w / 2, h * 0.42f, 620, {{0, withAlpha(kTeal, 0.55f)}, {1, withAlpha(kTeal, 0)}}));
  // Faint diamond lattice with small dots at the crossings.
  const float spacing = 54;
  // Lines lie where x + y or x - y, offset by 10000, is a multiple of 54. The offset keeps x - y
  // positive, since fmod would otherwise return negative remainders for it. Both sums change by
  // 1.414 per pixel across a line, so 0.7071 turns them back into pixels before the 0.6 half-width
  // is taken off.
  c.fill(
      [spacing](float x, float y) {
        const float u = std::fmod(x + y + 10000, spacing) - spacing / 2;
        const float v = std::fmod(x - y + 10000, spacing) - spacing / 2;
        return std::min(std::abs(std::abs(u) - spacing / 2), std::abs(std::abs(v) - spacing / 2)) *
                   0.7071f -
               0.6f;
      },
      hex(0xffffff, 0.035f));
  // Here du and dv measure to the nearest multiple of the spacing, so a remainder of 50 counts as
  // 4. Both are small only at a crossing, which leaves dots of radius 2.2.
  c.fill(
      [spacing](float x, float y) {
        const float u = std::fmod(x + y + 10000, spacing), v = std::fmod(x - y + 10000, spacing);
        const float du = std::min(u, spacing - u), dv = std::min(v, spacing - v);
        return std::hypot(du, dv) * 0.7071f - 2.2f;
      },
      hex(0xffffff, 0.06f));
  // The vignette stays clear up to 0.55 * 820 = 451 pixels from the centre. The corners are about
  // 658 pixels out, so they reach an alpha near 0.24, not the full 0.4.
  c.fill([](float, float) { return -1.0f; },
         radial(w / 2, h / 2, 820, {{0.55f, hex(0x000000, 0)}, {1, hex(0x000000, 0.4f)}}));
  return c;
}

Canvas panel() {
  Canvas c(256, 256);
  const Sdf card = rectFromEdges(10, 8, 246, 244, 48);
  // The shadow goes down first so the card hides all but its lower rim. Its shape ends at 248,
  // leaving two blur widths before the canvas edge at 256.
  c.fill(shift(card, 0, 4), hex(0x000000, 0.32f), 4);
  c.fill(card, kCream);
  // Cutting away a copy of the card moved down by 3 leaves a thin crescent along the top edge. The
  // next fill moves the copy up instead and gets the bottom edge.
  c.fill(subtract(card, shift(card, 0, 3)), hex(0xffffff, 0.9f), 0.8f);
  c.fill(subtract(card, shift(card, 0, -4)), hex(0xd9c7a6, 0.9f), 0.8f);
  c.fill(outline(card, 0.8f), hex(0xb49a70, 0.35f));
  return c;
}

// Stacks shadow, plinth and body from back to front. The plinth is the body moved down by 6, so
// base shows only as a lip beneath it; the body ends at 112, the plinth at 118 and the shadow
// shape at 121 of 128 rows.
Canvas button(Color top, Color bottom, Color base) {
  Canvas c(256, 128);
  const Sdf body = rectFromEdges(6, 6, 250, 112, 48);
  const Sdf plinth = shift(body, 0, 6);
  c.fill(shift(plinth, 0, 3), hex(0x000000, 0.35f), 3);
  c.fill(plinth, base);
  c.fill(body, linear(0, 6, 0, 112, {{0, top}, {1, bottom}}));
  // Glassy upper half and a bright top edge.
  c.fill(intersect(grow(body, -5), rectFromEdges(0, 0, 256, 56, 0)),
         linear(0, 10, 0, 56, {{0, hex(0xffffff, 0.26f)}, {1, hex(0xffffff, 0.04f)}}), 1.2f);
  c.fill(subtract(body, shift(body, 0, 2.5f)), hex(0xffffff, 0.6f), 0.7f);
  c.fill(subtract(body, shift(body, 0, -3)), withAlpha(darken(bottom, 0.2f), 0.6f), 0.8f);
  return c;
}

Canvas badge() {
  Canvas c(128, 128);
  const Sdf disc = circle(64, 64, 56);
  c.fill(shift(disc, 0, 3), hex(0x000000, 0.3f), 3);
  // The gold disc has radius 59 and is then covered by the radius 56 disc, so it survives as a 3
  // pixel ring. Its gradient runs over its own extent, 64 - 59 to 64 + 59.
  c.fill(grow(disc, 3), linear(0, 5, 0, 123, {{0, kGoldLight}, {1, kGoldDeep}}));
  c.fill(disc, linear(0, 8, 0, 120, {{0, hex(0x294a78)}, {1, hex(0x13284a)}}));
  c.fill(subtract(disc, shift(disc, 0, 2)), hex(0xffffff, 0.25f), 0.7f);
  return c;
}

Canvas toast() {
  Canvas c(256, 96);
  const Sdf pill = rectFromEdges(4, 6, 252, 90, 36);
  c.fill(shift(pill, 0, 2), hex(0x000000, 0.3f), 3);
  // At alpha 0.84 the pill lets a little of the shadow beneath it through, so changing the shadow
  // also changes the fill's tone.
  c.fill(pill, hex(0x0a1526, 0.84f));
  c.fill(subtract(pill, shift(pill, 0, 1.5f)), hex(0xffffff, 0.14f), 0.6f);
  c.fill(outline(pill, 0.6f), hex(0xffffff, 0.06f));
  return c;
}

Canvas particle() {
  Canvas c(64, 64);
  // The gradient reaches zero alpha at radius 31, the same as the circle, so no rim shows. Change
  // both radii together.
  c.fill(circle(32, 32, 31),
         radial(32, 32, 31,
                {{0, hex(0xffffff, 1)},
                 {0.2f, hex(0xffffff, 0.85f)},
                 {0.55f, hex(0xffffff, 0.28f)},
                 {1, hex(0xffffff, 0)}}),
         0.8f);
  return c;
}

Canvas loading() {
  Canvas c(256, 256);
  // Angles start at the top, -pi / 2, and leave 0.55 radians free on either side, so the ring has
  // a gap of 1.1 radians there.
  const float start = -kPi / 2 + 0.55f, end = -kPi / 2 + 2 * kPi - 0.55f;
  const Sdf ring = arc(128, 128, 96, 14, start, end);
  // Maps a pixel to 0 at the tail and 1 at the head, clockwise. A cap spans about 0.15 radians, so
  // the 0.3 margin covers the head's cap, while the tail's cap wraps to nearly 2 pi and must
  // return 0 or it would light up fully.
  auto alongArc = [=](float x, float y) {
    float a = std::atan2(y - 128, x - 128) - start;
    while (a < 0) a += 2 * kPi;
    while (a > 2 * kPi) a -= 2 * kPi;
    // Past the head the round cap belongs to the bright end.
    return a > (end - start) + 0.3f ? 0.0f : std::min(1.0f, a / (end - start));
  };
  // The shadow's alpha follows the same ramp, so the faint tail does not sit on a dark smear.
  c.fill(
      grow(ring, 2), [=](float x, float y) { return hex(0x000000, 0.18f * alongArc(x, y)); }, 3);
  c.fill(ring, [=](float x, float y) {
    const float t = alongArc(x, y);
    return withAlpha(mix(hex(0xffffff), kGoldLight, t * 0.5f), 0.12f + 0.88f * t);
  });
  return c;
}

namespace {

// A four-pointed twinkle.
Sdf sparkle(float cx, float cy, float r) {
  // Inner corners sit at 0.22 of the radius on both axes, which pinches the star: r = 18 gives k =
  // 3.96. Growing the outline by 0.5 then rounds the tips.
  const float k = r * 0.22f;
  return grow(polygon({{cx, cy - r},
                       {cx + k, cy - k},
                       {cx + r, cy},
                       {cx + k, cy + k},
                       {cx, cy + r},
                       {cx - k, cy + k},
                       {cx - r, cy},
                       {cx - k, cy - k}}),
              0.5f);
}

// Bends a shape so a straight band becomes an arch that dips at the ends.
Sdf arched(Sdf shape) {
  // Sampling higher up moves the shape down. At the band's ends, 212 pixels from the middle, the
  // drop is 0.0003 * 212 * 212, about 13.5 pixels. The 256 is half the banner's width, so this
  // fits only shapes on that canvas.
  return [shape](float x, float y) {
    const float dx = x - 256;
    return shape(x, y - 0.0003f * dx * dx);
  };
}

}  // namespace

Canvas resultBanner(bool win) {
  Canvas c(512, 256);
  // Light enough on the band for the dark result text to read at more than 4.5 : 1.
  const Color light = win ? hex(0xffe89a) : hex(0xdbe4ef);
  const Color mid = win ? hex(0xf7bf45) : hex(0xb4c3d7);
  const Color deep = win ? hex(0xe09a1e) : hex(0x95a8c2);
  const Color tail = win ? hex(0xc77c12) : hex(0x6d819e);
  const Color fold = win ? hex(0x7a4506) : hex(0x3a4a62);
  // The band takes the middle 424 x 106 pixels: the result text is sized to it.
  const float left = 44, right = 468, top = 72, bottom = 178;
  const float drop = 26, reach = 40;
  const Sdf band = arched(rectFromEdges(left, top, right, bottom, 8));
  const float middle = (top + bottom) / 2 + drop;
  // The tail spans x = 4 to 92 with a notch cut in to x = 30. Its part beyond x = 44 lies behind
  // the band, which has to be painted later.
  const Sdf leftTail = arched(polygon({{left - reach, top + drop},
                                       {left + 48, top + drop},
                                       {left + 48, bottom + drop},
                                       {left - reach, bottom + drop},
                                       {left - reach + 26, middle}}));
  const Sdf rightTail = arched(polygon({{right - 48, top + drop},
                                        {right + reach, top + drop},
                                        {right + reach - 26, middle},
                                        {right + reach, bottom + drop},
                                        {right - 48, bottom + drop}}));
  // Triangles join the band's lower corners to the lowered tails. They begin one pixel above the
  // band's bottom so that no seam opens between them.
  const Sdf folds = arched(
      unite(polygon({{left, bottom - 1}, {left + 48, bottom - 1}, {left + 48, bottom + drop}}),
            polygon({{right - 48, bottom - 1}, {right, bottom - 1}, {right - 48, bottom + drop}})));
  // One united shape casts one shadow; separate shadows would add up and darken where the parts
  // overlap.
  const Sdf whole = unite(band, unite(leftTail, rightTail));
  c.fill(shift(whole, 0, 7), hex(0x000000, 0.35f), 6);
  // Paints are not arched with the shapes, so the gradient runs past the tails' straight bottom
  // edge to cover the dipped ends.
  const Paint tailPaint =
      linear(0, top + drop, 0, bottom + 60, {{0, lighten(tail, 0.1f)}, {1, darken(tail, 0.15f)}});
  c.fill(leftTail, tailPaint);
  c.fill(rightTail, tailPaint);
  c.fill(folds, fold);
  c.fill(band, linear(0, top, 0, bottom + 30,
                      {{0, light}, {0.35f, mid}, {0.85f, deep}, {1, darken(deep, 0.08f)}}));
  c.fill(subtract(band, shift(band, 0, 3)), hex(0xffffff, 0.55f), 0.7f);
  // Stitching along both edges of the band.
  const Sdf dashes = [](float x, float) { return std::abs(std::fmod(x, 16.0f) - 8) - 4.5f; };
  const Sdf stitches = arched(unite(segment(left + 12, top + 9, right - 12, top + 9, 1.3f),
                                    segment(left + 12, bottom - 9, right - 12, bottom - 9, 1.3f)));
  c.fill(intersect(stitches, dashes), withAlpha(lighten(light, 0.5f), 0.75f));
  if (win) {
    // The glow is a larger, blurred copy and goes first, so the crisp star stays on top.
    c.fill(grow(sparkle(64, 40, 18), 2), withAlpha(kGoldLight, 0.6f), 5);
    c.fill(sparkle(64, 40, 18), hex(0xfff7d6));
    c.fill(sparkle(452, 34, 13), hex(0xfff7d6));
    c.fill(sparkle(118, 20, 8), hex(0xfff7d6, 0.85f));
    c.fill(sparkle(398, 14, 7), hex(0xfff7d6, 0.85f));
  }
  return c;
}

Canvas resultCard() {
  Canvas c(256, 256);
  const Sdf card = rectFromEdges(10, 8, 246, 244, 48);
  c.fill(shift(card, 0, 5), hex(0x000000, 0.45f), 5);
  c.fill(card, linear(0, 8, 0, 244, {{0, hex(0x1d3a60)}, {1, hex(0x0f2440)}}));
  c.fill(subtract(card, shift(card, 0, 3)), hex(0xffffff, 0.22f), 0.8f);
  // A thin gold frame inside the edge.
  c.fill(outline(grow(card, -7), 1.4f), withAlpha(kGold, 0.75f), 0.6f);
  return c;
}

}  // namespace assetgen::art
