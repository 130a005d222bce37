/*
 * Builds shapes as closures that answer, for one point, how far it lies from the edge. Each
 * closure holds its own copies of its parameters or operands, so shapes can be nested and outlive
 * the values they came from. The combining functions only call their operands and adjust the point
 * or the distance. Where min and max join shapes the sign stays right, but the value may no longer
 * be the exact distance, which matters when the result is grown, outlined or blurred.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

Sdf circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry) {
  // A close bound that stays smooth enough for one-pixel edges.
  return [=](float x, float y) {
    const float px = (x - cx) / rx, py = (y - cy) / ry;
    // k0 is 1 on the edge, and dividing by k1 scales the excess to pixels. With radii 20 and 10, a
    // point 22 to the right gives 1.1 * 0.1 / 0.055 = 2. The centre has k1 = 0 and needs its own
    // answer.
    const float k0 = std::hypot(px, py);
    const float k1 = std::hypot(px / rx, py / ry);
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
  };
}

Sdf roundedRect(float cx, float cy, float halfW, float halfH, float radius) {
  return [=](float x, float y) {
    // Measures from the corner circle's centre. The hypot term handles points beyond it, the min
    // term points inside. For half-sizes of 118 and radius 48, the middle gives -70 - 48 = -118.
    // The radius should not exceed the smaller half-size.
    const float qx = std::abs(x - cx) - halfW + radius;
    const float qy = std::abs(y - cy) - halfH + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
  };
}

Sdf rectFromEdges(float left, float top, float right, float bottom, float radius) {
  return roundedRect((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2,
                     radius);
}

Sdf segment(float ax, float ay, float bx, float by, float halfWidth) {
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
    const float len2 = ex * ex + ey * ey;
    // Clamping t to the ends gives round caps, and a segment of zero length becomes a circle.
    const float t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - ex * t, py - ey * t) - halfWidth;
  };
}

// Takes points in either winding order and closes the outline itself. Neighbouring points must
// differ, since a zero-length edge would divide zero by zero. Distances stay squared until the
// single root at the end.
Sdf polygon(std::vector<Point> v) {
  return [v = std::move(v)](float x, float y) {
    const size_t n = v.size();
    float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    float sign = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
      const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      const float wx = x - v[i].x, wy = y - v[i].y;
      const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      const float bx = wx - ex * t, by = wy - ey * t;
      d = std::min(d, bx * bx + by * by);
      // Each edge that a horizontal ray from the point crosses flips the sign, so an odd count
      // means inside. Using >= at one end and < at the other counts a shared vertex once.
      const bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Sdf arc(float cx, float cy, float r, float halfWidth, float from, float to) {
  const float span = to - from;
  const float twoPi = 2 * std::numbers::pi_v<float>;
  return [=](float x, float y) {
    const float dx = x - cx, dy = y - cy;
    // fmod keeps the sign of its input, so negative angles are lifted by a full turn and t counts
    // from the arc's start. Beyond the span, the nearer end cap decides the distance.
    float t = std::fmod(std::atan2(dy, dx) - from, twoPi);
    if (t < 0) t += twoPi;
    const float ring = std::abs(std::hypot(dx, dy) - r) - halfWidth;
    if (t <= span) return ring;
    const float ax = cx + r * std::cos(from), ay = cy + r * std::sin(from);
    const float bx = cx + r * std::cos(to), by = cy + r * std::sin(to);
    const float caps = std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by));
    return caps - halfWidth;
  };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf subtract(Sdf a, Sdf b) {
  // Negating b turns it inside out, so the overlap is a without b.
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf outline(Sdf a, float halfWidth) {
  return [=](float x, float y) { return std::abs(a(x, y)) - halfWidth; };
}

Sdf grow(Sdf a, float amount) {
  return [=](float x, float y) { return a(x, y) - amount; };
}

Sdf shift(Sdf a, float dx, float dy) {
  // Sampling at the opposite offset moves the shape by +dx, +dy.
  return [=](float x, float y) { return a(x - dx, y - dy); };
}

}  // namespace assetgen
