#pragma once
// Visiting a node tree in drawing order: a node, then its children.
#include "platform/Node.h"

namespace platform {

template <class Fn>
void ForEachNode(Node& root, Fn&& fn) {
  fn(root);
  for (const auto& child : root.children()) ForEachNode(*child, fn);
}

}  // namespace platform
