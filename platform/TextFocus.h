#pragma once
// The one input field that takes typing, if any. Its node can go away at any time (destroyed,
// or its screen closed), so the app tells the focus first, as it tells the pointer router. The
// cursor blinks once a second from the moment of focus or of the last edit, so it shows at
// once while typing.
#include "platform/Node.h"

namespace platform {

class TextFocus {
 public:
  void Focus(Node& field, double now);
  void Clear();
  // A node is going away: the focus ends if it lies in that subtree.
  void Forget(const Node& destroyed);
  void Edited(double now) { since_ = now; }

  InputField* field() const { return node_ ? &*node_->inputField : nullptr; }
  bool CursorShown(double now) const;

 private:
  Node* node_ = nullptr;
  double since_ = 0;
};

}  // namespace platform
