/*
 * Plays sequences of property changes on nodes. Play appends a tween to one list, and Advance
 * carries each tween through its steps with AdvanceOne, which reads a start value as a step begins
 * and writes eased values towards the step's target. A tween whose node is destroyed is dropped
 * without its callback. BeginFrame must raise the frame number between frames, since Advance skips
 * tweens started under the current one.
 */
#include "platform/Tweens.h"

#include <algorithm>

#include "platform/Node.h"

namespace platform {

namespace {

Vec3 Read(const Node& n, TweenProperty p) {
  switch (p) {
    case TweenProperty::kLocalPosition:
      return n.localPosition;
    case TweenProperty::kLocalScale:
      return n.localScale;
    case TweenProperty::kTextAlpha:
      return {n.text ? n.text->color.a : 1, 0, 0};
    case TweenProperty::kAnchoredY:
      return n.rect ? n.rect->anchoredPosition : Vec3{};
    case TweenProperty::kRotationZ:
      return n.localRotation;
    case TweenProperty::kOpacity:
      return {n.opacity, 0, 0};
    case TweenProperty::kWait:
      break;
  }
  return {};
}

void Write(Node& n, TweenProperty p, Vec3 v) {
  switch (p) {
    case TweenProperty::kLocalPosition:
      n.localPosition = v;
      break;
    case TweenProperty::kLocalScale:
      n.localScale = v;
      break;
    case TweenProperty::kTextAlpha:
      if (n.text) n.text->color.a = v.x;
      break;
    case TweenProperty::kAnchoredY:
      // Only y is written, though Read returns the whole position, so other code may change x
      // while the tween runs.
      if (n.rect) n.rect->anchoredPosition.y = v.y;
      break;
    case TweenProperty::kRotationZ:
      n.localRotation.z = v.z;
      break;
    case TweenProperty::kOpacity:
      n.opacity = v.x;
      break;
    case TweenProperty::kWait:
      break;
  }
}

}  // namespace

std::uint64_t Tweens::Play(Node& target, std::vector<TweenStep> steps,
                           std::function<void()> onComplete) {
  std::uint64_t id = nextId_++;
  tweens_.push_back(
      {id, &target, std::move(steps), 0, 0, {}, false, frame_, std::move(onComplete)});
  return id;
}

std::uint64_t Tweens::Move(Node& target, Vec3 to, float duration, Ease ease,
                           std::function<void()> onComplete) {
  return Play(target, {{TweenProperty::kLocalPosition, duration, to, ease}}, std::move(onComplete));
}

std::uint64_t Tweens::FadeIn(Node& target, float duration) {
  // Earlier tweens on the node go first, without their callbacks; left running, they could
  // overwrite the opacity or other values set here.
  Kill(target);
  target.activeSelf = true;
  target.opacity = 0;
  return Play(target, {{TweenProperty::kOpacity, duration, {1, 0, 0}, Ease::kOutQuad}});
}

void Tweens::Kill(const Node& target) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.target == &target; });
}

void Tweens::KillAll() { tweens_.clear(); }

bool Tweens::IsTweening(const Node& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.target == &target; });
}

bool Tweens::AdvanceOne(Tween& t, float dt) {
  while (t.step < t.steps.size()) {
    const TweenStep& s = t.steps[t.step];
    if (!t.fromTaken) {
      // The start value is read when the step begins, not in Play, so a second move in the
      // sequence continues from where the first ended.
      t.from = Read(*t.target, s.property);
      t.fromTaken = true;
    }
    float left = s.duration - t.elapsed;
    // With a dt of zero or more, a step of zero duration never enters this branch, so the division
    // below does not meet a zero.
    if (dt < left) {
      t.elapsed += dt;
      Write(*t.target, s.property, Lerp(t.from, s.to, Eased(s.ease, t.elapsed / s.duration)));
      return false;
    }
    // Unused time passes to the next step: with dt 0.05 and 0.02 left, the next step starts with
    // 0.03. The max keeps a negative remainder from adding time.
    dt -= std::max(left, 0.0f);
    Write(*t.target, s.property, s.property == TweenProperty::kWait ? t.from : s.to);
    ++t.step;
    t.elapsed = 0;
    t.fromTaken = false;
  }
  return true;
}

void Tweens::Advance(float deltaSeconds) {
  std::vector<std::function<void()>> completions;
  for (std::size_t i = 0; i < tweens_.size();) {
    Tween& t = tweens_[i];
    // The flag is read through a raw pointer, so a destroyed node must stay in memory until this
    // sweep has dropped its tweens or Kill has removed them.
    if (t.target->destroyed()) {
      tweens_.erase(tweens_.begin() + i);
      continue;
    }
    if (t.startFrame == frame_ || !AdvanceOne(t, deltaSeconds)) {
      ++i;
      continue;
    }
    // The callback is moved out before the erase destroys the tween that holds it.
    if (t.onComplete) completions.push_back(std::move(t.onComplete));
    tweens_.erase(tweens_.begin() + i);
  }
  // Callbacks run after the sweep, since they may start or kill tweens.
  for (auto& done : completions) done();
}

}  // namespace platform
