#pragma once
// Screen layouts: one JSON file per screen naming its node tree, templates and camera. A node
// that several screens share is defined once as a prefab (Prefabs/NAME.json beside the
// screens) and named by an entry {"prefab": "NAME"}, whose other keys replace the prefab's.
// Builds nodes from layout entries, creating behaviours through a registry of type names that
// game code fills. Layout faults throw LayoutError naming the file and the entry.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/NodeBlueprint.h"

namespace platform {

class Behaviour;

struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BehaviourRegistry {
 public:
  using Factory = BehaviourFactory;
  void Add(const std::string& type, Factory factory) { factories_[type] = std::move(factory); }
  // The factory of a type, or null; it stays valid for the registry's life.
  const Factory* Find(const std::string& type) const;

 private:
  std::map<std::string, Factory> factories_;
};

struct ScreenLayout {
  std::string name;
  float cameraHalfHeight = 1200;
  Color background{0, 0, 0, 1};
  nlohmann::json nodes = nlohmann::json::array();
  std::map<std::string, nlohmann::json> templates;
};

class Layouts {
 public:
  Layouts(std::string directory, const BehaviourRegistry& registry)
      : directory_(std::move(directory)), registry_(registry) {}

  // The layout of a screen; a screen without a layout file is a LayoutError.
  const ScreenLayout& Get(const std::string& screen);
  // A node tree from one layout entry, read anew; behaviours are made and configured, not
  // started.
  std::unique_ptr<Node> Build(const nlohmann::json& entry, const std::string& where) const {
    return Read(entry, where).Make();
  }
  // The same for the screen's root entry `index`, or its template `name` (which must exist): an
  // entry is read on its first use, where its faults show, and made again from what was read.
  std::unique_ptr<Node> BuildRoot(const std::string& screen, std::size_t index);
  std::unique_ptr<Node> BuildTemplate(const std::string& screen, const std::string& name);

 private:
  // The entry with every prefab entry in it, its own included, replaced by its prefab.
  nlohmann::json WithPrefabs(nlohmann::json entry, const std::string& where) const;

  std::string directory_;
  const BehaviourRegistry& registry_;
  std::map<std::string, ScreenLayout> cache_;

  // What has been read of one screen's entries.
  struct ReadEntries {
    std::vector<std::optional<NodeBlueprint>> roots;
    std::map<std::string, NodeBlueprint> templates;
  };
  // Throws LayoutError naming `where` and the entry.
  NodeBlueprint Read(const nlohmann::json& entry, const std::string& where) const;
  std::map<std::string, ReadEntries> read_;
};

}  // namespace platform
