#pragma once
// Animations of node values over time: a tween is a sequence of steps (waits and eased changes
// of one property) on one target node, with an optional callback when it completes. Tweens are
// killed without completing by target or all at once, and die with their target.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Easing.h"
#include "platform/Math.h"

namespace platform {

class Node;

enum class TweenProperty {
  kWait,
  kLocalPosition,  // world nodes
  kLocalScale,
  kTextAlpha,  // to.x is the alpha
  kAnchoredY,  // UI nodes; to.y is the anchored position's vertical component
  kRotationZ,  // to.z in degrees
  kOpacity,    // to.x is the node's opacity
};

struct TweenStep {
  TweenProperty property = TweenProperty::kWait;
  float duration = 0;
  Vec3 to;
  Ease ease = Ease::kOutQuad;
};

class Tweens {
 public:
  // Starts a tween; returns its id.
  std::uint64_t Play(Node& target, std::vector<TweenStep> steps,
                     std::function<void()> onComplete = {});
  std::uint64_t Move(Node& target, Vec3 to, float duration, Ease ease,
                     std::function<void()> onComplete = {});

  // Shows a UI element and fades it in from nothing (its subtree with it); panels take a
  // fraction of a second, far under any wait of the rules.
  static constexpr float kPanelFadeSeconds = 0.12f;
  std::uint64_t FadeIn(Node& target, float duration = kPanelFadeSeconds);

  void Kill(const Node& target);
  void KillAll();
  bool IsTweening(const Node& target) const;
  std::size_t PlayingCount() const { return tweens_.size(); }

  void BeginFrame() { ++frame_; }
  void Advance(float deltaSeconds);

 private:
  struct Tween {
    std::uint64_t id;
    Node* target;
    std::vector<TweenStep> steps;
    std::size_t step = 0;
    float elapsed = 0;
    Vec3 from;
    bool fromTaken = false;
    std::uint64_t startFrame;
    std::function<void()> onComplete;
  };
  // Advances one tween; true when it has finished.
  bool AdvanceOne(Tween& tween, float deltaSeconds);

  std::vector<Tween> tweens_;
  std::uint64_t nextId_ = 1;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
