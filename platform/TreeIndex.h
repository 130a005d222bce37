#pragma once
// The behaviours and the particle bursts of the node trees, listed in tree order (the open
// screen's roots, then the surviving ones; a node before its children), so that the frame step
// visits them without walking every node. The lists are gathered again only after a tree
// changed shape or the roots changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Node.h"

namespace platform {

class TreeIndex {
 public:
  struct Entry {
    Behaviour* behaviour;
    Node* node;
  };
  using Roots = std::vector<std::unique_ptr<Node>>;

  // A root was added or taken away.
  void RootsChanged() { stale_ = true; }
  // Gathers the lists again if anything changed since they were gathered.
  void Refresh(const Roots& screenRoots, const Roots& keptRoots);

  const std::vector<Entry>& behaviours() const { return behaviours_; }
  // The behaviours that have not yet shown that their Update does nothing.
  const std::vector<Entry>& updating() const { return updating_; }
  const std::vector<Node*>& bursts() const { return bursts_; }

 private:
  void Gather(Node& node);

  bool stale_ = true;
  std::uint64_t seenShape_ = 0;
  std::vector<Entry> behaviours_;
  std::vector<Entry> updating_;
  std::vector<Node*> bursts_;
};

}  // namespace platform
