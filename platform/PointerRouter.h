#pragma once
// Turns raw pointer down/move/up into the events of the node under the pointer: press on the
// nearest touch target, drag start after the pointer moved a threshold, drag, and on release the
// release first, then the drag end. A button or an input field clicks when released over
// itself. Delivery can be switched off, which forgets a press in progress; a destroyed node gets
// no further events.
#include <functional>

#include "platform/Math.h"

namespace platform {

class Node;
class Behaviour;

class PointerRouter {
 public:
  using HitTest = std::function<Node*(Vec2 pixel)>;
  using Click = std::function<void(Node& clicked)>;

  PointerRouter(HitTest hitTest, Click click, float dragThresholdPixels = 10)
      : hitTest_(std::move(hitTest)), click_(std::move(click)), threshold_(dragThresholdPixels) {}

  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up(Vec2 pixel);
  // The press ends without a release: no click, no drop.
  void Cancel();
  // The button held down right now, or null: drawn pressed.
  const Node* heldButton() const;

  void SetEnabled(bool enabled);
  // A node is going away: a press on it or inside it ends without further events.
  void Forget(const Node& destroyed);
  bool pressing() const { return pressed_ != nullptr; }

 private:
  // The node that takes the events of a hit: the hit node or its nearest ancestor with a
  // button, an input field or a pointer-taking behaviour; null when the hit only blocks.
  static Node* Receiver(Node* hit);
  template <class Event>
  void Send(Event event, Vec2 pixel);

  HitTest hitTest_;
  Click click_;
  float threshold_;
  bool enabled_ = true;
  Node* pressed_ = nullptr;
  Vec2 pressPosition_;
  bool dragging_ = false;
};

}  // namespace platform
