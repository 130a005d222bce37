/*
 * Turns a spec into nodes recursively; a behaviour is configured before it is attached, so its
 * Configure cannot count on its node.
 */
#include "platform/NodeSpec.h"

#include "platform/Behaviour.h"

namespace platform {

std::unique_ptr<Node> NodeSpec::Make() const {
  auto node = std::make_unique<Node>(parts);
  for (const BehaviourSpec& b : behaviours) {
    std::unique_ptr<Behaviour> behaviour = (*b.factory)();
    behaviour->Configure(b.settings);
    node->AddBehaviour(std::move(behaviour));
  }
  for (const NodeSpec& child : children) node->AddChild(child.Make());
  return node;
}

}  // namespace platform
