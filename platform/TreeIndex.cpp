/*
 * Rebuilds the flat lists by a depth-first walk, and skips the walk while neither the roots nor
 * the node shape count has changed.
 */
#include "platform/TreeIndex.h"

#include "platform/Behaviour.h"

namespace platform {

void TreeIndex::Refresh(const Roots& screenRoots, const Roots& keptRoots) {
  if (!stale_ && seenShape_ == Node::ShapeChanges()) return;
  behaviours_.clear();
  updating_.clear();
  bursts_.clear();
  for (const auto& root : screenRoots) Gather(*root);
  for (const auto& root : keptRoots) Gather(*root);
  stale_ = false;
  seenShape_ = Node::ShapeChanges();
}

void TreeIndex::Gather(Node& node) {
  for (const auto& b : node.behaviours()) {
    behaviours_.push_back({b.get(), &node});
    // Asked only while gathering, so a behaviour that starts to report this stays listed until the
    // next rebuild.
    if (!b->StepsNothing()) updating_.push_back({b.get(), &node});
  }
  if (node.burst) bursts_.push_back(&node);
  for (const auto& child : node.children()) Gather(*child);
}

}  // namespace platform
