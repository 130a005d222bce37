/*
 * Fits the interface rows to the room that a board centred on the screen leaves at either edge, by
 * shrinking the top rows or raising a row below.
 */
#include "Play/BandLayout.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/View.h"

namespace morris {

namespace {

// The room between the board picture, centred on the screen, and either edge, in canvas units.
float RoomBeside(float boardSide) { return 0.5f * (platform::kCanvasHeight - boardSide); }

bool AnchoredAtTop(const platform::Node& node) {
  return node.rect && node.rect->anchorMin.y == 1 && node.rect->anchorMax.y == 1;
}

}  // namespace

// A room of 200 for a depth of 400 halves distances and sizes. Scaling is relative, so a second
// call would shrink the rows again.
void FitTopRowsAbove(platform::Node& canvas, float boardSide, float depth) {
  const float scale = RoomBeside(boardSide) / depth;
  if (scale >= 1) return;
  for (const auto& child : canvas.children()) {
    if (!AnchoredAtTop(*child)) continue;
    child->rect->anchoredPosition.y *= scale;
    child->localScale.x *= scale;
    child->localScale.y *= scale;
  }
}

void RaiseTowardsBoard(platform::Node& row, float boardSide) {
  platform::RectPlacement& r = *row.rect;
  const float height = r.sizeDelta.y;
  const float lowerEdge = r.anchoredPosition.y - r.pivot.y * height;
  // With the row's lower edge at 50, height 100 and a room of 500, the edge moves to 225, leaving
  // 175 on both sides.
  const float midway = 0.5f * (lowerEdge + RoomBeside(boardSide) - height) + r.pivot.y * height;
  r.anchoredPosition.y = std::max(r.anchoredPosition.y, midway);
}

}  // namespace morris
