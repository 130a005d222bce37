#include "platform/KeyFocus.h"

#include <cmath>

#include "platform/App.h"
#include "platform/NodeWalk.h"

namespace platform {

namespace {

// A world target's mark covers this share of its hit area, so marks of neighbours stay apart.
constexpr float kWorldMarkShare = 0.85f;

bool Inside(const Node* node, const Node& ancestor) {
  for (; node; node = node->parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

// The texts shown inside a node, for a button that has no label of its own.
std::string ShownTexts(Node& node) {
  std::string texts;
  ForEachNode(node, [&](Node& n) {
    if (!n.text || n.text->content.empty() || !n.ActiveInHierarchy()) return;
    if (!texts.empty()) texts += ", ";
    texts += n.text->content;
  });
  return texts;
}

bool UiTakesTaps(const Node& n) {
  return (n.button && n.button->interactable) || (n.inputField && n.inputField->interactable);
}

void AddUi(const App& app, Node& n, std::vector<FocusTarget>& out) {
  if (!n.rect || !UiTakesTaps(n)) return;
  Rect area = app.view().UiScreenRect(n);
  FocusTarget target{&n, area, false, n.label.empty() ? ShownTexts(n) : n.label};
  if (Inside(app.HitTest(target.Centre()), n)) out.push_back(std::move(target));
}

void AddWorld(const App& app, Node& n, std::vector<FocusTarget>& out) {
  if (!n.hitArea || !n.hitArea->enabled) return;
  const View& view = app.view();
  Vec2 centre = view.WorldToScreen(n.WorldPosition());
  for (const FocusTarget& t : out) {
    Vec2 c = t.Centre();
    if (t.inWorld && std::abs(c.x - centre.x) < 1 && std::abs(c.y - centre.y) < 1) return;
  }
  Node* hit = app.HitTest(centre);
  if (!hit || hit->IsUi()) return;  // covered by a panel, or out of reach
  float radius = n.hitArea->radius * std::max(std::abs(n.localScale.x), std::abs(n.localScale.y)) *
                 view.PixelsPerWorldUnit() * kWorldMarkShare;
  Rect area{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
  out.push_back({&n, area, true, n.label});
}

// How far `to` lies from `from` for a move in `direction`: along it, with what lies off the line
// counting double; none when it lies behind, or when `inLine` asks for a 45-degree cone.
std::optional<float> Distance(Vec2 from, Vec2 to, FocusDirection direction, bool inLine) {
  float dx = to.x - from.x, dy = to.y - from.y;  // pixels: y grows downward
  float along = 0, across = 0;
  switch (direction) {
    case FocusDirection::kRight:
      along = dx, across = dy;
      break;
    case FocusDirection::kLeft:
      along = -dx, across = dy;
      break;
    case FocusDirection::kDown:
      along = dy, across = dx;
      break;
    case FocusDirection::kUp:
      along = -dy, across = dx;
      break;
  }
  if (along < 1 || (inLine && std::abs(across) > along)) return std::nullopt;
  return along + 2 * std::abs(across);
}

}  // namespace

std::vector<FocusTarget> FocusTargets(const App& app) {
  std::vector<FocusTarget> targets;
  for (Node* root : app.Roots()) {
    if (!root->activeSelf || root->destroyed()) continue;
    ForEachNode(*root, [&](Node& n) {
      if (n.destroyed() || !n.ActiveInHierarchy()) return;
      if (n.IsUi()) {
        AddUi(app, n, targets);
      } else {
        AddWorld(app, n, targets);
      }
    });
  }
  return targets;
}

std::optional<std::size_t> NextInDirection(Vec2 from, FocusDirection direction,
                                           const std::vector<Vec2>& places) {
  for (bool inLine : {true, false}) {
    std::optional<std::size_t> best;
    float nearest = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
      std::optional<float> d = Distance(from, places[i], direction, inLine);
      if (d && (!best || *d < nearest)) best = i, nearest = *d;
    }
    if (best) return best;
  }
  return std::nullopt;
}

void KeyFocus::Move(FocusDirection direction, const std::vector<FocusTarget>& targets, Vec2 start) {
  const FocusTarget* current = Find(targets);
  if (!current) {
    Show(targets, start);
    return;
  }
  std::vector<Vec2> places;
  for (const FocusTarget& t : targets) places.push_back(t.Centre());
  // The current target lies at no distance along any direction, so it is never the next.
  if (std::optional<std::size_t> next = NextInDirection(current->Centre(), direction, places)) {
    Set(targets[*next]);
  }
}

void KeyFocus::Show(const std::vector<FocusTarget>& targets, Vec2 start) {
  Vec2 from = place_.value_or(start);
  const FocusTarget* best = nullptr;
  float nearest = 0;
  for (const FocusTarget& t : targets) {
    Vec2 c = t.Centre();
    float d = std::hypot(c.x - from.x, c.y - from.y);
    if (!best || d < nearest) best = &t, nearest = d;
  }
  if (best) Set(*best);
}

void KeyFocus::Set(const FocusTarget& target) {
  node_ = target.node;
  place_ = target.Centre();
}

void KeyFocus::Clear() {
  node_ = nullptr;
  place_.reset();
}

void KeyFocus::Forget(const Node& destroyed) {
  if (Inside(node_, destroyed)) node_ = nullptr;
}

const FocusTarget* KeyFocus::Find(const std::vector<FocusTarget>& targets) const {
  if (!node_) return nullptr;
  for (const FocusTarget& t : targets) {
    if (t.node == node_) return &t;
  }
  return nullptr;
}

}  // namespace platform
