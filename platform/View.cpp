/*
 * Converts between pixels, world units and canvas units. Every scale comes from the screen's
 * height; the width only places the centre and sets how wide the canvas is. UiRect resolves a
 * node's rectangle through its ancestors, and the other two UI methods build on its result.
 */
#include "platform/View.h"

#include "platform/Node.h"

namespace platform {

Vec3 View::ScreenToWorld(Vec2 pixel, float distance) const {
  float unitsPerPixel = 1 / PixelsPerWorldUnit();
  return {cameraPosition.x + (pixel.x - width * 0.5f) * unitsPerPixel,
          cameraPosition.y + (height * 0.5f - pixel.y) * unitsPerPixel,
          cameraPosition.z + distance};
}

Vec2 View::WorldToScreen(Vec3 world) const {
  float ppu = PixelsPerWorldUnit();
  return {width * 0.5f + (world.x - cameraPosition.x) * ppu,
          height * 0.5f - (world.y - cameraPosition.y) * ppu};
}

Vec2 View::CanvasToScreen(Vec2 canvas) const {
  float ppu = PixelsPerCanvasUnit();
  return {canvas.x * ppu, height - canvas.y * ppu};
}

Rect View::UiRect(const Node& node) const {
  // These nodes take the whole canvas, which also ends the recursion up the parents.
  if (node.canvasOrder || !node.parent() || !node.rect) return {0, 0, CanvasWidth(), kCanvasHeight};
  Rect p = UiRect(*node.parent());
  const RectPlacement& r = *node.rect;
  Vec2 minCorner{p.x + r.anchorMin.x * p.w, p.y + r.anchorMin.y * p.h};
  Vec2 maxCorner{p.x + r.anchorMax.x * p.w, p.y + r.anchorMax.y * p.h};
  // sizeDelta adds to the span between the anchors: with equal anchors it is the size itself,
  // while anchors 0 and 1 with -40 in a parent 1080 wide give 1040.
  Vec2 size{maxCorner.x - minCorner.x + r.sizeDelta.x, maxCorner.y - minCorner.y + r.sizeDelta.y};
  Vec2 pivotAt{minCorner.x + (maxCorner.x - minCorner.x) * r.pivot.x + r.anchoredPosition.x,
               minCorner.y + (maxCorner.y - minCorner.y) * r.pivot.y + r.anchoredPosition.y};
  return {pivotAt.x - r.pivot.x * size.x, pivotAt.y - r.pivot.y * size.y, size.x, size.y};
}

Rect View::UiScreenRect(const Node& node) const {
  Rect c = UiRect(node);
  Vec2 pivot = node.rect ? node.rect->pivot : Vec2{0.5f, 0.5f};
  // Only the node's own scale is applied; UiRect ignores scale, the ancestors' included.
  float sx = node.localScale.x, sy = node.localScale.y;
  Vec2 pivotAt{c.x + pivot.x * c.w, c.y + pivot.y * c.h};
  Rect scaled{pivotAt.x - pivot.x * c.w * sx, pivotAt.y - pivot.y * c.h * sy, c.w * sx, c.h * sy};
  // Canvas y points up, so the top edge is y + h, and that corner becomes the pixel rectangle's
  // origin.
  Vec2 topLeft = CanvasToScreen({scaled.x, scaled.y + scaled.h});
  float ppu = PixelsPerCanvasUnit();
  return {topLeft.x, topLeft.y, scaled.w * ppu, scaled.h * ppu};
}

Vec3 View::UiWorldPosition(const Node& node) const {
  Rect c = UiRect(node);
  Vec2 pivot = node.rect ? node.rect->pivot : Vec2{0.5f, 0.5f};
  float unitsPerCanvasUnit = halfHeight / kDefaultHalfHeight;
  return {(c.x + pivot.x * c.w - CanvasWidth() * 0.5f) * unitsPerCanvasUnit,
          (c.y + pivot.y * c.h - kCanvasHeight * 0.5f) * unitsPerCanvasUnit,
          node.rect ? node.rect->anchoredPosition.z : 0};
}

}  // namespace platform
