#pragma once
// Play by keys: the arrow keys move a focus over what a tap could reach on the screen right now
// (buttons, input fields, the world's hit areas), Enter or Space taps the focused target. The
// focus is a node, so it stays on a board point while stones come and go on it; when a tap could
// no longer reach it (hidden, covered by a panel) the next key brings it to the target nearest
// its last place. Any touch of the pointer ends the focus, so the mark shows only for keys.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/View.h"

namespace platform {

class App;
class Node;

enum class FocusDirection { kRight, kUp, kLeft, kDown };

// One place a tap could reach: its node, its area in pixels and what a screen reader calls it.
struct FocusTarget {
  Node* node = nullptr;
  Rect area;
  bool inWorld = false;
  std::string label;

  Vec2 Centre() const { return {area.x + area.w / 2, area.y + area.h / 2}; }
};

// The targets of the open screen in tree order. Of world targets at one spot (a stone on its
// point) the first made stands for all: a tap there reaches whichever takes touches.
std::vector<FocusTarget> FocusTargets(const App& app);

// Which of `places` an arrow in `direction` goes to from `from`: the nearest in line (within 45
// degrees), else the nearest on that side; none when nothing lies that way.
std::optional<std::size_t> NextInDirection(Vec2 from, FocusDirection direction,
                                           const std::vector<Vec2>& places);

class KeyFocus {
 public:
  // To the nearest target in `direction`, preferring those in line; from nothing (or from a
  // target out of reach), to the target nearest where the focus was, or nearest `start`.
  void Move(FocusDirection direction, const std::vector<FocusTarget>& targets, Vec2 start);
  // To the target nearest where the focus was, or nearest `start`.
  void Show(const std::vector<FocusTarget>& targets, Vec2 start);
  void Set(const FocusTarget& target);
  void Clear();
  // A node is going away: the focus keeps only its place.
  void Forget(const Node& destroyed);

  Node* node() const { return node_; }
  // The focused target among `targets`, if a tap can reach it now.
  const FocusTarget* Find(const std::vector<FocusTarget>& targets) const;

 private:
  Node* node_ = nullptr;
  std::optional<Vec2> place_;
};

}  // namespace platform
