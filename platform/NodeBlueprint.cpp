/*
 * Makes a node tree depth first: Configure runs before AddBehaviour sets the behaviour's node, and
 * children are attached last, each already complete.
 */
#include "platform/NodeBlueprint.h"

#include "platform/Behaviour.h"

namespace platform {

std::unique_ptr<Node> NodeBlueprint::Make() const {
  auto node = std::make_unique<Node>(parts);
  for (const BehaviourBlueprint& b : behaviours) {
    std::unique_ptr<Behaviour> behaviour = (*b.factory)();
    behaviour->Configure(b.settings);
    node->AddBehaviour(std::move(behaviour));
  }
  for (const NodeBlueprint& child : children) node->AddChild(child.Make());
  return node;
}

}  // namespace platform
