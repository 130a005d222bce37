#pragma once
// The screen in pixels, the orthographic main camera and the UI canvases: every conversion
// between screen pixels (origin top-left, y down), world units (y up) and canvas units
// (origin bottom-left, y up, 2400 units high).
#include "platform/Math.h"

namespace platform {

class Node;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr float kCanvasHeight = 2400;
inline constexpr float kDefaultHalfHeight = 1200;

class View {
 public:
  int width = 1080;
  int height = 2400;
  float halfHeight = kDefaultHalfHeight;  // the camera's orthographic size
  Vec3 cameraPosition{0, 0, -10};

  float CanvasWidth() const { return kCanvasHeight * width / height; }
  float PixelsPerCanvasUnit() const { return height / kCanvasHeight; }
  float PixelsPerWorldUnit() const { return height / (2 * halfHeight); }

  // The world point under a screen position, `distance` in front of the camera.
  Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
  Vec2 WorldToScreen(Vec3 world) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // A UI node's rectangle in canvas units (a canvas root covers the whole canvas).
  Rect UiRect(const Node& node) const;
  // The same rectangle in screen pixels, scaled about the node's pivot by its local scale.
  Rect UiScreenRect(const Node& node) const;
  // Where a UI node's pivot stands in the world (canvas units match world units at 1200).
  Vec3 UiWorldPosition(const Node& node) const;
};

}  // namespace platform
