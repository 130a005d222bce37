#pragma once
// One layout entry as it was read: the node's own parts, its behaviours with their settings and
// its children. A screen's entries are read once; their nodes are then made from what was read
// as often as the screen opens or a template is made, without reading JSON again.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Node.h"
#include "platform/Settings.h"

namespace platform {

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

struct NodeBlueprint {
  struct BehaviourBlueprint {
    const BehaviourFactory* factory;
    Settings settings;
  };

  // A node tree; behaviours are made and configured, not started.
  std::unique_ptr<Node> Make() const;

  NodeParts parts;
  std::vector<BehaviourBlueprint> behaviours;
  std::vector<NodeBlueprint> children;
};

}  // namespace platform
