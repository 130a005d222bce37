/*
 * Keeps a tree in which a node owns its children and points back at its parent with a raw pointer.
 * AddChild and DetachChild change both links together and bump the shared change counter, and
 * SetParent goes through them. Destruction here is only a flag, which Child and ActiveInHierarchy
 * respect while the memory still exists.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Behaviour.h"

namespace platform {

Node::Node(std::string nodeName) { name = std::move(nodeName); }

Node::Node(const NodeParts& parts) : NodeParts(parts) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->activeSelf || n->destroyed_) return false;
  }
  return true;
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  ++shapeChanges_;
  return *children_.back();
}

void Node::SetParent(Node& newParent) {
  // A root stays where it is: its unique_ptr is held outside the tree, so there is no parent to
  // detach it from.
  if (!parent_ || parent_ == &newParent) return;
  newParent.AddChild(parent_->DetachChild(*this));
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  // Only direct children are searched, so a deeper descendant also gives null and leaves the
  // counter alone.
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  ++shapeChanges_;
  return owned;
}

Node* Node::Child(const std::string& childName) const {
  for (const auto& c : children_) {
    if (c->name == childName && !c->destroyed_) return c.get();
  }
  return nullptr;
}

// For "a/b" the first pass looks up "a" and sets start to 2, the second looks up "b" and stops. An
// empty path looks for a child with an empty name, not this node.
Node* Node::FindPath(const std::string& path) {
  Node* current = this;
  std::size_t start = 0;
  while (current && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    current = current->Child(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Vec3 Node::WorldPosition() const {
  if (!parent_) return localPosition;
  Vec3 base = parent_->WorldPosition();
  Vec3 s = parent_->localScale;
  return {base.x + localPosition.x * s.x, base.y + localPosition.y * s.y,
          base.z + localPosition.z * s.z};
}

Vec3 Node::WorldScale() const {
  if (!parent_) return localScale;
  Vec3 s = parent_->WorldScale();
  return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

void Node::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
  behaviour->node_ = this;
  behaviours_.push_back(std::move(behaviour));
}

void Node::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : children_) c->MarkDestroyed();
}

}  // namespace platform
