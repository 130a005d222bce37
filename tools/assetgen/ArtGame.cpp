// The board, its points, the stones and the markers drawn over them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "Art.h"
#include "Shapes.h"

namespace assetgen::art {

using namespace palette;

namespace {

const Color kShadow = hex(0x000000, 1.0f);

// Light maple: gently warped growth rings plus fine horizontal fibres.
Color woodAt(float x, float y) {
  const float warp = fbm(x * 0.0016f, y * 0.006f, 17) * 6.0f;
  float ring = 0.5f + 0.5f * std::sin(y * 0.05f + warp * 2.0f);
  ring = ring * ring * ring * ring;
  const float fibre = fbm(x * 0.004f, y * 0.45f, 29, 3);
  const float streak = fbm(x * 0.0012f, y * 0.03f, 41, 3);
  const float t =
      std::clamp(0.3f * ring + 0.5f * (fibre - 0.35f) + 0.5f * (streak - 0.4f), 0.0f, 1.0f);
  return mix(kWoodLight, kWoodDark, t);
}

// Maps picture coordinates into a board's own frame: origin at its top-left corner.
struct Frame {
  float cx, cy, size, angle;

  std::pair<float, float> toLocal(float x, float y) const {
    const float dx = x - cx, dy = y - cy, c = std::cos(angle), s = std::sin(angle);
    return {c * dx + s * dy + size / 2, -s * dx + c * dy + size / 2};
  }
  Sdf place(Sdf local) const {
    return [local, f = *this](float x, float y) {
      const auto [u, v] = f.toLocal(x, y);
      return local(u, v);
    };
  }
};

// Every line of the board, on a 7x7 grid spanning the board's frame.
Sdf boardLines(float size, float halfWidth) {
  const float cell = size / 7;
  auto at = [cell](int i) { return (i + 0.5f) * cell; };
  const float mid = size / 2;
  Sdf lines = outline(roundedRect(mid, mid, 3 * cell, 3 * cell, 0), halfWidth);
  for (int ring = 1; ring <= 2; ++ring) {
    const float half = (3 - ring) * cell;
    lines = unite(lines, outline(roundedRect(mid, mid, half, half, 0), halfWidth));
  }
  lines = unite(lines, segment(at(3), at(0), at(3), at(2), halfWidth));
  lines = unite(lines, segment(at(3), at(4), at(3), at(6), halfWidth));
  lines = unite(lines, segment(at(0), at(3), at(2), at(3), halfWidth));
  lines = unite(lines, segment(at(4), at(3), at(6), at(3), halfWidth));
  return lines;
}

// A groove cut into the surface: a light lip below, a dark floor shaded from above.
void engrave(Canvas& c, const Sdf& shape, Color floor, float depth) {
  c.fill(shift(shape, 0, depth * 0.8f), hex(0xfff8e8, 0.6f), 0.6f);
  c.fill(shape, floor);
  c.fill(intersect(shape, shift(shape, 0, depth)), lighten(floor, 0.16f), 0.8f);
}

// The wooden board with its lines, at any size and tilt.
void drawBoard(Canvas& c, const Frame& f, float lineHalfWidth) {
  const float k = f.size / 1024;  // tuned at the full-size picture
  // A narrow rim: the stones on the outer points reach 0.33 of a cell beyond the outer lines,
  // which lie half a cell inside the edge, so rim and groove keep to the outer 20 of 1024.
  const Sdf panelShape =
      f.place(rectFromEdges(6 * k, 6 * k, f.size - 6 * k, f.size - 6 * k, 68 * k));
  c.fill(shift(panelShape, 0, 6 * k), withAlpha(kShadow, 0.5f), 6 * k);
  c.fill(panelShape, [f](float x, float y) {
    const auto [u, v] = f.toLocal(x, y);
    const float nu = u * 1024 / f.size, nv = v * 1024 / f.size;
    // Lit from the upper middle so the board is not flat.
    const Color wood = woodAt(nu, nv);
    const float light = std::hypot(nu - 512, nv - 400) / 760;
    return darken(lighten(wood, 0.18f * std::max(0.0f, 1 - light)), 0.12f * light * light);
  });
  // A routed groove just inside the rim frames the playing field; its corners are round about
  // the corner points, so the corner stones stay inside too.
  const Sdf field =
      f.place(rectFromEdges(20 * k, 20 * k, f.size - 20 * k, f.size - 20 * k, 54 * k));
  engrave(c, outline(field, std::max(1.4f * k, 0.8f)), kEngrave, 2 * k);
  // Bevelled rim: a bright lip on top, a shaded one underneath.
  c.fill(subtract(panelShape, shift(panelShape, 0, 4 * k)), hex(0xffffff, 0.55f), 0.8f);
  c.fill(subtract(panelShape, shift(panelShape, 0, -6 * k)), hex(0x6b4220, 0.4f), 0.8f);
  c.fill(outline(panelShape, 1.0f), hex(0x6b4220, 0.4f));
  engrave(c, f.place(boardLines(f.size, lineHalfWidth)), kEngrave, std::max(2.5f * k, 1.2f));
}

// Where a board's point of the 7x7 grid lies in the picture.
std::pair<float, float> pointAt(const Frame& f, int col, int row) {
  const float cell = f.size / 7;
  const float u = (col + 0.5f) * cell - f.size / 2, v = (6 - row + 0.5f) * cell - f.size / 2;
  const float cs = std::cos(f.angle), sn = std::sin(f.angle);
  return {f.cx + cs * u - sn * v, f.cy + sn * u + cs * v};
}

}  // namespace

Canvas board() {
  Canvas c(1024, 1024);
  drawBoard(c, Frame{512, 512, 1024, 0}, 5);
  return c;
}

Canvas point() {
  Canvas c(128, 128);
  const float r = 0.45f * 128 / 2;
  const Sdf hole = circle(64, 64, r);
  c.fill(circle(64, 65.5f, r + 1.5f), hex(0xffffff, 0.55f), 0.8f);
  c.fill(circle(64, 64, r + 1.2f), hex(0x6b4220, 0.5f), 0.8f);
  c.fill(hole,
         radial(64, 74, r * 1.3f, {{0, hex(0x6e4a2c)}, {0.6f, hex(0x4d3019)}, {1, hex(0x321d0d)}}));
  // Shadow thrown by the upper lip onto the floor of the hole.
  c.fill(intersect(hole, subtract(hole, shift(hole, 0, 6))), hex(0x000000, 0.35f), 2);
  return c;
}

void drawStone(Canvas& c, float cx, float cy, float r, Color base) {
  const float s = r / 114;  // the rest is tuned at the stone picture's radius
  c.fill(circle(cx, cy + 4 * s, r * 0.99f), withAlpha(kShadow, 0.45f), 4 * s);
  c.fill(circle(cx, cy + 1.5f * s, r), withAlpha(kShadow, 0.35f), 1.2f * s);
  const Sdf body = circle(cx, cy, r);
  c.fill(body, radial(cx - 0.3f * r, cy - 0.4f * r, 1.45f * r,
                      {{0, lighten(base, 0.42f)},
                       {0.4f, base},
                       {0.8f, darken(base, 0.32f)},
                       {1, darken(base, 0.55f)}}));
  // A shallow dish in the middle: the rim shades its top and light catches its lower edge.
  const Sdf dish = circle(cx, cy, 0.64f * r);
  c.fill(dish,
         linear(cx, cy - 0.64f * r, cx, cy + 0.64f * r,
                {{0, withAlpha(darken(base, 0.2f), 0.5f)},
                 {0.55f, withAlpha(base, 0.15f)},
                 {1, withAlpha(lighten(base, 0.12f), 0.4f)}}),
         0.8f * s);
  c.fill(intersect(dish, subtract(dish, shift(dish, 0, 5 * s))),
         withAlpha(darken(base, 0.5f), 0.4f), 1.5f * s);
  c.fill(intersect(dish, subtract(dish, shift(dish, 0, -4 * s))),
         withAlpha(lighten(base, 0.5f), 0.4f), 1.2f * s);
  // Light bouncing back into the lower rim.
  c.fill(intersect(grow(body, -3 * s), subtract(body, shift(body, 0, -0.14f * r))),
         withAlpha(lighten(base, 0.55f), 0.45f), 2.5f * s);
  // Broad soft sheen and a crisp glint.
  c.fill(ellipse(cx - 0.2f * r, cy - 0.5f * r, 0.56f * r, 0.32f * r),
         linear(cx, cy - 0.82f * r, cx, cy - 0.18f * r,
                {{0, hex(0xffffff, 0.75f)}, {1, hex(0xffffff, 0.0f)}}),
         2 * s);
  c.fill(ellipse(cx - 0.42f * r, cy - 0.42f * r, 0.11f * r, 0.08f * r), hex(0xffffff, 0.9f),
         2.5f * s);
}

Canvas stone(Color base, bool ringed) {
  Canvas c(256, 256);
  drawStone(c, 128, 128, 114, base);
  if (ringed) {
    // One side's stones carry a pale ring in the dish, so the sides differ by more than colour.
    const Sdf ring = outline(circle(128, 128, 50), 9);
    c.fill(grow(ring, 3), withAlpha(darken(base, 0.6f), 0.55f), 2);
    c.fill(ring, hex(0xfff4ea, 0.92f), 1);
  }
  return c;
}

Canvas spot() {
  Canvas c(256, 256);
  // A gold ring on a broad dark edge: the edge stands out from the light wood and the stones,
  // the gold from the edge.
  const Sdf ring = outline(circle(128, 128, 106), 5);
  c.fill(grow(ring, 12), withAlpha(kGold, 0.35f), 6);
  c.fill(grow(ring, 8), hex(0x2a1800, 0.92f), 1);
  c.fill(ring, linear(128, 16, 128, 240,
                      {{0, kGoldLight}, {0.45f, kGold}, {0.55f, kGoldDeep}, {1, kGoldLight}}));
  c.fill(intersect(ring, circle(128, 128, 106)), hex(0xffffff, 0.35f), 0.8f);
  return c;
}

Canvas spotFrom() {
  Canvas c(256, 256);
  // The point the last move left: the gold ring of the spot broken into dashes, so the two
  // ends of one move read as where it came from and where it went.
  const float pi = std::numbers::pi_v<float>;
  Sdf dashes = arc(128, 128, 104, 5, 0, pi / 8);
  for (int k = 1; k < 8; ++k) {
    dashes = unite(dashes, arc(128, 128, 104, 5, k * pi / 4, k * pi / 4 + pi / 8));
  }
  c.fill(grow(dashes, 8), hex(0x2a1800, 0.92f), 1);
  c.fill(dashes, linear(128, 16, 128, 240, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDeep}}));
  return c;
}

Canvas pointTarget() {
  Canvas c(128, 128);
  // A soft gold glow with a bright ring: where a held stone may go, readable on the wood.
  c.fill(circle(64, 64, 60),
         radial(64, 64, 60, {{0, withAlpha(kGold, 0.5f)}, {1, withAlpha(kGold, 0)}}));
  const Sdf ring = outline(circle(64, 64, 40), 5);
  c.fill(grow(ring, 2), hex(0x4a2c00, 0.5f), 2);
  c.fill(ring, linear(0, 20, 0, 108, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDeep}}));
  return c;
}

Canvas stoneTakeable() {
  Canvas c(256, 256);
  // A broad dark band carrying a white line around a stone that may be taken: the band stands
  // out from the light wood and from either stone's colour, the line from the band.
  const Sdf band = outline(circle(128, 128, 112), 10);
  c.fill(grow(band, 3), hex(0x000000, 0.3f), 4);
  c.fill(band, hex(0x1a0d05, 0.96f), 1);
  c.fill(outline(circle(128, 128, 112), 3.2f), hex(0xffffff, 0.95f), 0.8f);
  return c;
}

Canvas stoneMill() {
  Canvas c(256, 256);
  // The mill that won the game: a broad gold ring on a dark edge, brighter than any other mark.
  const Sdf ring = outline(circle(128, 128, 108), 8);
  c.fill(grow(ring, 9), hex(0x2a1800, 0.92f), 1);
  c.fill(ring, linear(128, 8, 128, 248, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDeep}}));
  c.fill(outline(circle(128, 128, 108), 2), hex(0xffffff, 0.6f), 0.8f);
  return c;
}

Canvas stoneBlocked() {
  Canvas c(256, 256);
  // A stone left without a move: a dark band with four bars reaching in, like a cage.
  const float d = 0.7071f;
  Sdf cage = outline(circle(128, 128, 112), 8);
  for (auto [sx, sy] : {std::pair{1.f, 1.f}, {-1.f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}}) {
    cage = unite(cage, segment(128 + sx * d * 84, 128 + sy * d * 84, 128 + sx * d * 118,
                               128 + sy * d * 118, 7));
  }
  c.fill(grow(cage, 3), hex(0x000000, 0.35f), 3);
  c.fill(cage, hex(0x1c1f26, 0.96f), 1);
  c.fill(outline(circle(128, 128, 112), 2.5f), hex(0xff8a7a, 0.95f), 0.8f);
  return c;
}

Canvas stoneShadow() {
  Canvas c(256, 256);
  c.fill(circle(128, 128, 104),
         radial(128, 128, 124,
                {{0, hex(0x000000, 0.5f)}, {0.75f, hex(0x000000, 0.3f)}, {1, hex(0x000000, 0)}}),
         18);
  return c;
}

Canvas turnSign() {
  Canvas c(128, 128);
  const Sdf chevron = unite(segment(30, 44, 64, 78, 11), segment(64, 78, 98, 44, 11));
  c.fill(grow(chevron, 2), withAlpha(kGold, 0.45f), 7);
  c.fill(shift(chevron, 0, 4), hex(0x3a2400, 0.45f), 3);
  c.fill(chevron, linear(0, 33, 0, 89, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDeep}}));
  c.fill(subtract(chevron, shift(chevron, 0, 3)), hex(0xffffff, 0.6f), 0.8f);
  return c;
}

Canvas countdownMask() {
  Canvas c(300, 300);
  const Sdf square = roundedRect(150, 150, 104, 104, 46);
  // Warm light only at the rim: a tinted fill would turn muddy over the blue screen.
  c.fill(outline(square, 3), withAlpha(kGold, 0.8f), 10);
  c.fill(square, radial(150, 120, 170, {{0, hex(0xffffff, 0.22f)}, {1, hex(0xfff1c8, 0.1f)}}), 1);
  c.fill(outline(square, 1.6f), hex(0xffedb8, 0.95f), 0.6f);
  return c;
}

Canvas title() {
  const float w = 1024, h = 320;
  Canvas c(1024, 320);
  // Two small boards peek out from behind the plaque, each with a stone on a point.
  const float tilt = 0.18f, boardSize = 200;
  const Frame left{128, h / 2, boardSize, -tilt}, right{w - 128, h / 2, boardSize, tilt};
  drawBoard(c, left, 1.6f);
  drawBoard(c, right, 1.6f);
  const Sdf plaque = rectFromEdges(172, 78, w - 172, h - 78, 82);
  c.fill(shift(plaque, 0, 8), withAlpha(kShadow, 0.5f), 9);
  c.fill(plaque,
         linear(0, 78, 0, h - 78, {{0, hex(0x1f5480)}, {0.5f, hex(0x143a60)}, {1, hex(0x0c2644)}}));
  c.fill(intersect(plaque, rectFromEdges(0, 0, w, h / 2, 0)),
         linear(0, 78, 0, h / 2, {{0, hex(0xffffff, 0.14f)}, {1, hex(0xffffff, 0.02f)}}), 1);
  c.fill(outline(grow(plaque, -9), 1.2f), withAlpha(kGold, 0.5f));
  c.fill(outline(plaque, 3.5f),
         linear(0, 70, 0, h - 70, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDeep}}));
  // Stones sit on the outer corner points left uncovered by the plaque.
  for (const auto& [frame, col, row, color] :
       {std::tuple{left, 0, 6, kBlue}, std::tuple{left, 0, 0, kRed}, std::tuple{right, 6, 6, kRed},
        std::tuple{right, 6, 0, kBlue}}) {
    const auto [x, y] = pointAt(frame, col, row);
    drawStone(c, x, y, 21, color);
  }
  return c;
}

Canvas appIcon(int size, bool maskable) {
  const float s = float(size);
  Canvas c(size, size);
  // A launcher's mask may cut anything outside the middle circle of 80%; the board's corners
  // stay inside it. The plain icon is its own rounded tile.
  const Sdf tile = rectFromEdges(0, 0, s, s, maskable ? 0 : 0.2f * s);
  c.fill(tile,
         linear(0, 0, 0, s, {{0, hex(0x0d2f50)}, {0.55f, hex(0x0b2644)}, {1, hex(0x081a30)}}));
  c.fill(tile, radial(s / 2, s * 0.45f, 0.6f * s,
                      {{0, withAlpha(kTeal, 0.6f)}, {1, withAlpha(kTeal, 0)}}));
  const float boardSize = (maskable ? 0.54f : 0.76f) * s;
  const Frame f{s / 2, s / 2, boardSize, 0};
  drawBoard(c, f, std::max(1.0f, 5 * boardSize / 1024));
  for (const auto& [col, row, color] :
       {std::tuple{0, 6, kBlue}, std::tuple{6, 0, kBlue}, std::tuple{3, 4, kBlue},
        std::tuple{6, 6, kRed}, std::tuple{0, 0, kRed}, std::tuple{2, 3, kRed}}) {
    const auto [x, y] = pointAt(f, col, row);
    drawStone(c, x, y, 0.4f * boardSize / 7, color);
  }
  return c;
}

}  // namespace assetgen::art
