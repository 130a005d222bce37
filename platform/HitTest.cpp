// Which node a touch reaches: front canvases first (later siblings over earlier ones), then the
// world's hit areas by depth (smaller z is nearer; of areas at one depth, the one whose centre is
// nearest the finger, since enlarged stones overlap their neighbours), then the canvases behind
// the world.
#include <algorithm>
#include <cmath>

#include "platform/App.h"
#include "platform/NodeWalk.h"

namespace platform {

namespace {

bool TakesTouches(const Node& n) {
  return n.touchTarget || n.button.has_value() || n.inputField.has_value();
}

Node* HitUi(Node& node, const View& view, Vec2 pixel) {
  if (!node.activeSelf || node.destroyed()) return nullptr;
  for (auto it = node.children().rbegin(); it != node.children().rend(); ++it) {
    if (Node* hit = HitUi(**it, view, pixel)) return hit;
  }
  if (node.rect && TakesTouches(node) && view.UiScreenRect(node).Contains(pixel)) return &node;
  return nullptr;
}

}  // namespace

Node* App::HitTest(Vec2 pixel) const {
  std::vector<Node*> canvases;
  std::vector<Node*> worldRoots;
  for (Node* root : Roots()) {
    if (!root->activeSelf || root->destroyed()) continue;
    (root->canvasOrder ? canvases : worldRoots).push_back(root);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Node* a, Node* b) { return *a->canvasOrder > *b->canvasOrder; });
  auto hitCanvases = [&](bool front) -> Node* {
    for (Node* c : canvases) {
      if ((*c->canvasOrder >= 0) != front) continue;
      if (Node* hit = HitUi(*c, view_, pixel)) return hit;
    }
    return nullptr;
  };
  if (Node* hit = hitCanvases(true)) return hit;
  Vec3 world = view_.ScreenToWorld(pixel, 0);
  Node* nearest = nullptr;
  float nearestZ = 0;
  float nearestDistance = 0;  // squared, from the finger to the centre
  for (Node* root : worldRoots) {
    ForEachNode(*root, [&](Node& n) {
      if (!n.hitArea || !n.hitArea->enabled || !n.ActiveInHierarchy()) return;
      Vec3 at = n.WorldPosition();
      float radius =
          n.hitArea->radius * std::max(std::abs(n.localScale.x), std::abs(n.localScale.y));
      float dx = world.x - at.x, dy = world.y - at.y;
      float distance = dx * dx + dy * dy;
      if (distance > radius * radius) return;
      if (!nearest || at.z < nearestZ || (at.z == nearestZ && distance < nearestDistance)) {
        nearest = &n;
        nearestZ = at.z;
        nearestDistance = distance;
      }
    });
  }
  if (nearest) return nearest;
  return hitCanvases(false);
}

}  // namespace platform
