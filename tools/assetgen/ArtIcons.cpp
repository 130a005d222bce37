// White glyphs on a 128-pixel grid, meant to be tinted by the game.
#include <cmath>
#include <numbers>
#include <vector>

#include "Art.h"
#include "Shapes.h"

namespace assetgen::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kWhite = hex(0xffffff);

// Each icon is combined into one shape first and filled once here, so overlapping parts do not
// blend over each other at their soft edges.
Canvas glyph(const Sdf& shape) {
  Canvas c(128, 128);
  c.fill(shape, kWhite);
  return c;
}

// Head and shoulders; the head sits at (cx, headY).
Sdf person(float cx, float headY, float scale) {
  const Sdf head = circle(cx, headY, 14 * scale);
  // The rounded body is cut at headY + 58 * scale, exactly where its lower corners would start to
  // curve (80 - 22), which leaves a flat base. At headY 44 and scale 0.9 the body starts at y 62
  // and ends at 96.2.
  const Sdf shoulders = intersect(rectFromEdges(cx - 25 * scale, headY + 20 * scale,
                                                cx + 25 * scale, headY + 80 * scale, 22 * scale),
                                  rectFromEdges(0, 0, 128, headY + 58 * scale, 0));
  return unite(head, shoulders);
}

Sdf speaker() {
  return grow(polygon({{22, 52}, {38, 52}, {60, 32}, {60, 96}, {38, 76}, {22, 76}}), 3);
}

}  // namespace

Canvas iconAi() {
  Sdf head = rectFromEdges(24, 42, 104, 104, 18);
  head = subtract(head, circle(48, 69, 9));
  head = subtract(head, circle(80, 69, 9));
  head = subtract(head, rectFromEdges(48, 86, 80, 93, 3.5f));
  Sdf robot = unite(head, segment(64, 42, 64, 26, 4));
  robot = unite(robot, circle(64, 21, 7.5f));
  robot = unite(robot, rectFromEdges(13, 60, 24, 86, 4));
  robot = unite(robot, rectFromEdges(104, 60, 115, 86, 4));
  return glyph(shift(robot, 0, 5));  // centred on the grid, as the other modes are
}

Canvas icon1vs1() {
  // Two rivals side by side, a small lightning bolt between their heads, each cut free.
  const Sdf bolt = grow(polygon({{67.2f, 24.6f},
                                 {57.6f, 40.6f},
                                 {64, 40.6f},
                                 {60.8f, 53.4f},
                                 {70.4f, 35.8f},
                                 {64, 35.8f}}),
                        1);
  const Sdf rivals = unite(person(40, 39.3f, 1.1f), person(88, 39.3f, 1.1f));
  const Sdf gaps = unite(grow(bolt, 3), rectFromEdges(61.5f, 0, 66.5f, 128, 0));
  return glyph(unite(subtract(rivals, gaps), bolt));
}

Canvas iconOnline() {
  // A solid globe with its meridians and parallels cut out, as solid as the other mode glyphs.
  const float cx = 64, cy = 64, r = 50, cut = 2.5f;
  Sdf lines = outline(ellipse(cx, cy, 22, r), cut);
  for (float y : {cy - 28, cy, cy + 28}) lines = unite(lines, segment(cx - r, y, cx + r, y, cut));
  return glyph(subtract(circle(cx, cy, r), lines));
}

Canvas iconFriend() {
  const Sdf heart = unite(unite(circle(55.5f, 24, 10.5f), circle(72.5f, 24, 10.5f)),
                          polygon({{46, 29}, {82, 29}, {64, 47}}));
  // Side by side, the right figure cut free of the left one by a thin gap.
  const Sdf right = person(84, 62, 0.9f);
  // The shoulders overlap, the left pair ending at x 66.5 and the right pair starting at 61.5;
  // cutting away the right figure grown by 5 leaves the gap.
  const Sdf left = subtract(person(44, 62, 0.9f), grow(right, 5));
  return glyph(unite(heart, unite(left, right)));
}

Canvas iconRecord() {
  Sdf list = outline(rectFromEdges(26, 16, 102, 112, 14), 5);
  for (int i = 0; i < 3; ++i) {
    // Rows fall at y 42, 64 and 86, centred in the frame.
    const float y = 42 + i * 22.0f;
    list = unite(list, circle(46, y, 5.5f));
    list = unite(list, segment(60, y, 84, y, 4.5f));
  }
  return glyph(list);
}

Canvas iconSound(bool on) {
  Sdf shape = speaker();
  if (on) {
    shape = unite(shape, arc(62, 64, 18, 5, -0.85f, 0.85f));
    shape = unite(shape, arc(62, 64, 36, 5, -0.9f, 0.9f));
  } else {
    // The cross is centred at (93, 64), level with the middle of the speaker.
    shape = unite(shape, segment(80, 50, 106, 78, 5.5f));
    shape = unite(shape, segment(80, 78, 106, 50, 5.5f));
  }
  return glyph(shape);
}

Canvas iconRate() {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up, as y grows downwards, and turns 36 degrees a step, with outer tips on
    // even steps and inner corners on odd ones. The first tip is (64, 18) and the lowest reach
    // about y 108, so a centre at 68 keeps the star near the middle of the picture.
    const float angle = -kPi / 2 + i * kPi / 5;
    const float r = i % 2 == 0 ? 50.0f : 21.0f;
    points.push_back({64 + r * std::cos(angle), 68 + r * std::sin(angle)});
  }
  return glyph(grow(polygon(points), 3));
}

Canvas iconBack() {
  // All three strokes start at (32, 64), so they merge into one tip.
  Sdf arrow = segment(32, 64, 98, 64, 7);
  arrow = unite(arrow, segment(32, 64, 60, 36, 7));
  arrow = unite(arrow, segment(32, 64, 60, 92, 7));
  return glyph(arrow);
}

}  // namespace assetgen::art
