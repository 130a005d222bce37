#pragma once
// One object of a screen: a named node with a transform and optional parts (picture, text,
// button, touch-target image, 2D hit area, UI rectangle, canvas, particle effect, sound source,
// text input field) and the behaviours that game code attaches. Nodes form a tree; the screen
// owns the roots.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Behaviour;

// A picture drawn at the node: in the world its size is in local units, in the UI it fills the
// node's rectangle. Border > 0 draws it nine-sliced with that many source pixels per edge, each
// as wide as one canvas unit. With preserveAspect it is fitted into the rectangle, centred; with
// crop it fills the rectangle in its own shape, centred, and what overflows is cut off.
struct Picture {
  std::string name;
  Color color;
  Vec2 size{100, 100};
  int border = 0;
  bool preserveAspect = false;
  bool crop = false;
  Vec2 offset;  // a world picture is drawn this far from its node, in local units (y up)
};

enum class TextAlign { kCenter, kLeft, kRight };

struct Text {
  std::string content;
  float fontSize = 60;
  Color color;
  TextAlign align = TextAlign::kCenter;
  bool bold = false;
};

// Clicking calls `method` on the behaviours of the node at `target` (this node when empty).
struct Button {
  bool interactable = true;
  std::string target;
  std::string method;
};

// A one-line text input: what has been typed, where the cursor stands (in bytes, always on a
// UTF-8 character boundary) and how many characters it takes. Its node's `text` part gives the
// font and colour.
struct InputField {
  std::string text;
  std::size_t cursor = 0;
  int maxLength = 16;
  std::string placeholder;
  bool focused = false;
  bool interactable = true;
};

// A circular 2D hit area in local units, for world objects that take touches.
struct HitArea {
  float radius = 100;
  bool enabled = true;
};

// A UI element's placement inside its parent's rectangle, in canvas units (y up).
struct RectPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec3 anchoredPosition;
  Vec2 sizeDelta{100, 100};
};

// A burst of particles that the node plays once from its creation, then the node removes itself.
struct ParticleBurst {
  std::string picture = "particle";
  std::vector<Color> colors{Color{}};
  int count = 24;
  float speed = 600;
  float lifetime = 0.8f;
  float size = 40;
  float gravity = 0;
  float elapsed = 0;
  struct Particle {
    Vec2 position, velocity;
    float size;
    Color color;
  };
  std::vector<Particle> particles;
};

// What a node is by itself, as its layout entry describes it.
struct NodeParts {
  std::string name;
  bool activeSelf = true;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localRotation;  // Euler angles in degrees; the 2D view shows only z.

  std::optional<Picture> picture;
  std::optional<Text> text;
  std::optional<Button> button;
  std::optional<HitArea> hitArea;
  std::optional<RectPlacement> rect;
  std::optional<int> canvasOrder;  // set on a canvas root: its drawing layer
  std::optional<ParticleBurst> burst;
  std::optional<InputField> inputField;
  float opacity = 1;         // a UI element's share of its drawn alpha, and its subtree's
  bool touchTarget = false;  // a UI image that catches touches
  // The layout puts this subtree over whatever of the rest of the screen it meets (a panel, a
  // card, a marker): overlapping it is intended, not a layout fault.
  bool stacks = false;
  std::string audioClip;  // the clip of this node's sound source
  // What a screen reader calls the node; a button without one is called by the texts it shows.
  std::string label;
};

class Node : public NodeParts {
 public:
  explicit Node(std::string name);
  // A node of these parts, without children or behaviours.
  explicit Node(const NodeParts& parts);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  bool destroyed() const { return destroyed_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  bool ActiveInHierarchy() const;
  bool IsUi() const { return rect.has_value(); }

  Node& AddChild(std::unique_ptr<Node> child);
  // Moves this node under a new parent, keeping its local placement.
  void SetParent(Node& newParent);
  // Direct child by name, or null.
  Node* Child(const std::string& childName) const;
  // Descendant by a path of child names separated by '/', or null.
  Node* FindPath(const std::string& path);
  // The names from the root down to this node, separated by '/'.
  std::string Path() const;

  // World position of a world node (parent offsets scaled by parent scales).
  Vec3 WorldPosition() const;
  // Its scale in the world: its own times its parents'.
  Vec3 WorldScale() const;

  void AddBehaviour(std::unique_ptr<Behaviour> behaviour);
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  template <class T>
  T* Get() const {
    for (const auto& b : behaviours_) {
      if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
    }
    return nullptr;
  }

  // Counts every child added to or taken from any node, so that lists gathered from trees can
  // tell they are out of date.
  static std::uint64_t ShapeChanges() { return shapeChanges_; }

  // Called by the screen: marks this subtree destroyed; memory goes at the end of the frame.
  void MarkDestroyed();
  std::unique_ptr<Node> DetachChild(Node& child);

 private:
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  static inline std::uint64_t shapeChanges_ = 0;
};

}  // namespace platform
