/*
 * Follows one press at a time: Down picks the receiving node, Move and Up send it events wherever
 * the pointer goes, and Up, Cancel, SetEnabled or Forget ends the press. Handlers can call back
 * into the router, so pressed_ is checked again between events.
 */
#include "platform/PointerRouter.h"

#include <cmath>

#include "platform/Behaviour.h"
#include "platform/Node.h"

namespace platform {

Node* PointerRouter::Receiver(Node* hit) {
  for (Node* n = hit; n; n = n->parent()) {
    if (n->button || n->inputField) return n;
    for (const auto& b : n->behaviours()) {
      if (b->TakesPointer()) return n;
    }
  }
  return nullptr;
}

void PointerRouter::Forget(const Node& destroyed) {
  // Walks up from the pressed node, so destroying an ancestor ends the press too.
  for (const Node* n = pressed_; n; n = n->parent()) {
    if (n == &destroyed) {
      pressed_ = nullptr;
      dragging_ = false;
      return;
    }
  }
}

template <class Event>
void PointerRouter::Send(Event event, Vec2 pixel) {
  if (!pressed_) return;
  PointerEvent e{pixel, pressPosition_};
  // Copy the list: a handler may add behaviours or destroy its own node.
  std::vector<Behaviour*> targets;
  for (const auto& b : pressed_->behaviours()) {
    if (b->TakesPointer()) targets.push_back(b.get());
  }
  for (Behaviour* b : targets) {
    if (!pressed_) return;
    (b->*event)(e);
  }
}

void PointerRouter::Down(Vec2 pixel) {
  if (!enabled_) return;
  pressed_ = Receiver(hitTest_(pixel));
  pressPosition_ = pixel;
  dragging_ = false;
  Send(&Behaviour::OnPointerDown, pixel);
}

void PointerRouter::Move(Vec2 pixel) {
  if (!enabled_ || !pressed_) return;
  if (!dragging_) {
    float dx = pixel.x - pressPosition_.x, dy = pixel.y - pressPosition_.y;
    // With a threshold of 10, a move by (6, 8) has length 10 and starts the drag; this same move
    // then also sends OnDrag.
    if (std::sqrt(dx * dx + dy * dy) < threshold_) return;
    dragging_ = true;
    Send(&Behaviour::OnBeginDrag, pixel);
  }
  Send(&Behaviour::OnDrag, pixel);
}

void PointerRouter::Up(Vec2 pixel) {
  if (!enabled_ || !pressed_) return;
  Node* released = pressed_;
  bool wasDragging = dragging_;
  Send(&Behaviour::OnPointerUp, pixel);
  if (wasDragging) Send(&Behaviour::OnEndDrag, pixel);
  bool clickable = released->button || released->inputField;
  // A Forget during the release handlers has cleared pressed_ and prevents the click. Having
  // dragged doesn't: returning to the same receiver still clicks.
  bool clicked = clickable && pressed_ && Receiver(hitTest_(pixel)) == released;
  // Cleared before click_, so its handler finds no press in progress.
  pressed_ = nullptr;
  dragging_ = false;
  if (clicked) click_(*released);
}

void PointerRouter::Cancel() {
  if (!enabled_ || !pressed_) return;
  Send(&Behaviour::OnPointerCancel, pressPosition_);
  pressed_ = nullptr;
  dragging_ = false;
}

void PointerRouter::SetEnabled(bool enabled) {
  enabled_ = enabled;
  pressed_ = nullptr;
  dragging_ = false;
}

const Node* PointerRouter::heldButton() const {
  return pressed_ && pressed_->button ? pressed_ : nullptr;
}

}  // namespace platform
