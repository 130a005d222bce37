/*
 * Finds a button's receiver in two lookups, the target node first and then a behaviour on it.
 * ButtonReceiver answers null when either fails, while CheckButtons walks the tree and throws at
 * the first button that fails.
 */
#include "platform/ButtonBindings.h"

#include "platform/App.h"
#include "platform/NodeWalk.h"

namespace platform {

namespace {

Node* TargetOf(const App& app, Node& button) {
  const std::string& target = button.button->target;
  return target.empty() ? &button : app.Find(target);
}

Behaviour* MethodOwner(const Node& node, const std::string& method) {
  // The first behaviour with the method wins, even when it is disabled, so the order on the node
  // decides between two.
  for (const auto& b : node.behaviours()) {
    if (b->Has(method)) return b.get();
  }
  return nullptr;
}

void CheckButton(const App& app, Node& node) {
  const Button& button = *node.button;
  std::string where = app.screenName() + ": the button \"" + node.Path() + "\"";
  Node* target = TargetOf(app, node);
  if (!target) throw LayoutError(where + " targets \"" + button.target + "\", which is no node");
  if (!MethodOwner(*target, button.method)) {
    throw LayoutError(where + " calls \"" + button.method + "\", which \"" + target->Path() +
                      "\" does not have");
  }
}

}  // namespace

Behaviour* ButtonReceiver(const App& app, Node& button) {
  Node* target = TargetOf(app, button);
  return target ? MethodOwner(*target, button.button->method) : nullptr;
}

void CheckButtons(const App& app, Node& root) {
  ForEachNode(root, [&](Node& node) {
    if (node.button) CheckButton(app, node);
  });
}

}  // namespace platform
