#pragma once
// Signed-distance shapes (pixels, negative inside) and ways to combine them.
#include <utility>
#include <vector>

#include "Canvas.h"

namespace assetgen {

struct Point {
  float x, y;
};

Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry);
// Centre, half-size and corner radius.
Sdf roundedRect(float cx, float cy, float halfW, float halfH, float radius);
Sdf rectFromEdges(float left, float top, float right, float bottom, float radius);
Sdf segment(float ax, float ay, float bx, float by, float halfWidth);
Sdf polygon(std::vector<Point> points);
// A round-capped arc between two angles (radians, clockwise from +x in screen space).
Sdf arc(float cx, float cy, float r, float halfWidth, float from, float to);

Sdf unite(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf outline(Sdf a, float halfWidth);  // a band centred on a's edge
Sdf grow(Sdf a, float amount);        // negative shrinks
Sdf shift(Sdf a, float dx, float dy);

}  // namespace assetgen
