/*
 * Keeps an input field's focused flag in step with the pointer to its node, and works out the
 * cursor's blink from the time since focus or the last edit.
 */
#include "platform/TextFocus.h"

#include <cmath>

namespace platform {

namespace {
constexpr double kBlinkSeconds = 1.0;
}  // namespace

void TextFocus::Focus(Node& field, double now) {
  Clear();
  node_ = &field;
  node_->inputField->focused = true;
  since_ = now;
}

void TextFocus::Clear() {
  if (node_) node_->inputField->focused = false;
  node_ = nullptr;
}

void TextFocus::Forget(const Node& destroyed) {
  for (const Node* n = node_; n; n = n->parent()) {
    if (n == &destroyed) {
      node_ = nullptr;
      return;
    }
  }
}

bool TextFocus::CursorShown(double now) const {
  // Shown in the first half of each period: at 0.3 s yes, at 0.7 s no.
  return node_ && std::fmod(now - since_, kBlinkSeconds) < kBlinkSeconds / 2;
}

}  // namespace platform
