/*
 * Turns a screen's JSON into node trees in stages whose results are kept. Get loads the file, puts
 * prefabs in place and caches the layout. BuildRoot and BuildTemplate pass an entry through Read
 * on its first use, keep the resulting blueprint and make a new tree from it on each call. Read
 * descends through the children and hands parts to small readers, which start from default values
 * and overwrite what the JSON gives. A json exception raised in those readers becomes a
 * LayoutError with the entry's path.
 */
#include "platform/Layouts.h"

#include <fstream>

#include "platform/Behaviour.h"
#include "platform/Settings.h"

namespace platform {

namespace {

using nlohmann::json;

// Takes the components the array has and the rest from the fallback: [5] over {1, 1, 1} gives {5,
// 1, 1}. Anything but an array, such as the null callers pass for a missing key, gives the whole
// fallback; a string as an element throws.
Vec3 ReadVec3(const json& v, Vec3 fallback) {
  if (!v.is_array()) return fallback;
  Vec3 out = fallback;
  if (v.size() > 0) out.x = v[0].get<float>();
  if (v.size() > 1) out.y = v[1].get<float>();
  if (v.size() > 2) out.z = v[2].get<float>();
  return out;
}

Vec2 ReadVec2(const json& v, Vec2 fallback) {
  Vec3 three = ReadVec3(v, {fallback.x, fallback.y, 0});
  return {three.x, three.y};
}

// A colour is all or nothing, unlike a vector: fewer than three elements give the fallback. Three
// give alpha 1, not the fallback's alpha, so [1, 0, 0] is opaque red.
Color ReadColor(const json& v, Color fallback) {
  if (!v.is_array() || v.size() < 3) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
          v.size() > 3 ? v[3].get<float>() : 1.0f};
}

Picture ReadPicture(const json& v) {
  Picture p;
  // A bare string is shorthand for a picture with that name and defaults for the rest.
  if (v.is_string()) {
    p.name = v.get<std::string>();
    return p;
  }
  p.name = v.value("name", "");
  p.color = ReadColor(v.value("color", json()), p.color);
  p.size = ReadVec2(v.value("size", json()), p.size);
  p.border = v.value("border", 0);
  p.preserveAspect = v.value("preserveAspect", false);
  p.crop = v.value("crop", false);
  return p;
}

Text ReadText(const json& v) {
  Text t;
  t.content = v.value("content", "");
  t.fontSize = v.value("size", t.fontSize);
  t.color = ReadColor(v.value("color", json()), t.color);
  std::string align = v.value("align", "center");
  // Any other word, a misspelt one included, centres the text without an error.
  t.align = align == "left"    ? TextAlign::kLeft
            : align == "right" ? TextAlign::kRight
                               : TextAlign::kCenter;
  t.bold = v.value("bold", false);
  return t;
}

RectPlacement ReadRect(const json& v) {
  RectPlacement r;
  // The shorthand sets both corners first so that the specific keys can still override one: anchor
  // [0, 1] with anchorMax [1, 1] spans from (0, 1) to (1, 1).
  if (v.contains("anchor")) r.anchorMin = r.anchorMax = ReadVec2(v["anchor"], r.anchorMin);
  r.anchorMin = ReadVec2(v.value("anchorMin", json()), r.anchorMin);
  r.anchorMax = ReadVec2(v.value("anchorMax", json()), r.anchorMax);
  r.pivot = ReadVec2(v.value("pivot", json()), r.pivot);
  r.anchoredPosition = ReadVec3(v.value("position", json()), r.anchoredPosition);
  r.sizeDelta = ReadVec2(v.value("size", json()), r.sizeDelta);
  return r;
}

ParticleBurst ReadBurst(const json& v) {
  ParticleBurst b;
  b.picture = v.value("picture", b.picture);
  if (v.contains("colors")) {
    // The default burst already holds one white entry, which would otherwise stay in front of the
    // listed colours.
    b.colors.clear();
    for (const auto& c : v["colors"]) b.colors.push_back(ReadColor(c, Color{}));
  }
  b.count = v.value("count", b.count);
  b.speed = v.value("speed", b.speed);
  b.lifetime = v.value("lifetime", b.lifetime);
  b.size = v.value("size", b.size);
  b.gravity = v.value("gravity", b.gravity);
  return b;
}

// A JSON object from a file; `missing` says what a missing file means.
json ReadObject(const std::string& path, const std::string& missing) {
  std::ifstream in{path};
  if (!in) throw LayoutError(path + ": " + missing);
  // With exceptions off, bad JSON comes back as a discarded value, so the error can name the path.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw LayoutError(path + ": not a JSON object");
  return doc;
}

InputField ReadInputField(const json& v) {
  InputField f;
  f.maxLength = v.value("maxLength", f.maxLength);
  f.placeholder = v.value("placeholder", "");
  return f;
}

}  // namespace

const BehaviourRegistry::Factory* BehaviourRegistry::Find(const std::string& type) const {
  auto it = factories_.find(type);
  // Blueprints keep this pointer; a std::map doesn't move its elements when others are added.
  return it == factories_.end() ? nullptr : &it->second;
}

const ScreenLayout& Layouts::Get(const std::string& screen) {
  if (auto it = cache_.find(screen); it != cache_.end()) return it->second;
  ScreenLayout layout;
  layout.name = screen;
  std::string path = directory_ + "/" + screen + ".json";
  json doc = ReadObject(path, "the screen \"" + screen + "\" has no layout");
  layout.cameraHalfHeight = doc.value("cameraHalfHeight", layout.cameraHalfHeight);
  layout.background = ReadColor(doc.value("background", json()), layout.background);
  for (const json& entry : doc.value("nodes", json::array())) {
    layout.nodes.push_back(WithPrefabs(entry, path));
  }
  // A named copy, because both iterators must refer to the same living object.
  json templates = doc.value("templates", json::object());
  for (auto item = templates.begin(); item != templates.end(); ++item) {
    layout.templates[item.key()] = WithPrefabs(item.value(), path);
  }
  // Reached only when the whole file was read, so a failed load caches nothing and the next call
  // tries again. The map keeps the layout in place, so the returned reference survives loading
  // other screens.
  return cache_.emplace(screen, std::move(layout)).first->second;
}

json Layouts::WithPrefabs(json entry, const std::string& where) const {
  if (!entry.is_object()) return entry;
  if (entry.contains("prefab")) {
    const json& name = entry["prefab"];
    if (!name.is_string()) throw LayoutError(where + ": a prefab is named by a string");
    // Copied out because name refers into entry, and the erase below destroys what it refers to.
    std::string prefab = name.get<std::string>();
    json merged = ReadObject(directory_ + "/Prefabs/" + prefab + ".json",
                             "no prefab \"" + prefab + "\" for " + where);
    entry.erase("prefab");
    // The merge is shallow: an entry's "rect" with only a position replaces the prefab's whole
    // "rect", size included, and its "children" replace the prefab's whole list.
    merged.update(entry);
    entry = std::move(merged);
  }
  if (entry.contains("children") && entry["children"].is_array()) {
    // Runs after the merge, so prefabs named among the children of a prefab file are resolved as
    // well.
    for (json& child : entry["children"]) child = WithPrefabs(std::move(child), where);
  }
  return entry;
}

std::unique_ptr<Node> Layouts::BuildRoot(const std::string& screen, std::size_t index) {
  const ScreenLayout& layout = Get(screen);
  std::vector<std::optional<NodeBlueprint>>& roots = read_[screen].roots;
  // Sizes the list on the first call and changes nothing later, since the cached layout keeps its
  // length. The index must be below that length.
  roots.resize(layout.nodes.size());
  std::optional<NodeBlueprint>& blueprint = roots[index];
  // If Read throws, the slot stays empty and the next call reports the fault again.
  if (!blueprint) blueprint = Read(layout.nodes[index], screen);
  return blueprint->Make();
}

std::unique_ptr<Node> Layouts::BuildTemplate(const std::string& screen, const std::string& name) {
  std::map<std::string, NodeBlueprint>& templates = read_[screen].templates;
  auto it = templates.find(name);
  if (it == templates.end()) {
    // The colon marks a template in error paths, as in "Game:Stone", where a root entry would show
    // "Game/Stone". An unknown name makes at() throw std::out_of_range.
    NodeBlueprint blueprint = Read(Get(screen).templates.at(name), screen + ":" + name);
    it = templates.emplace(name, std::move(blueprint)).first;
  }
  return it->second.Make();
}

NodeBlueprint Layouts::Read(const json& entry, const std::string& where) const {
  if (!entry.is_object() || !entry.contains("name")) {
    throw LayoutError(where + ": a node needs a name");
  }
  std::string name = entry["name"].get<std::string>();
  std::string here = where + "/" + name;
  try {
    NodeBlueprint blueprint;
    NodeParts& node = blueprint.parts;
    node.name = name;
    node.activeSelf = entry.value("active", true);
    node.localPosition = ReadVec3(entry.value("position", json()), {});
    node.localScale = ReadVec3(entry.value("scale", json()), {1, 1, 1});
    node.localRotation = ReadVec3(entry.value("rotation", json()), {});
    // The presence of a key decides whether the node has the part: "button": {} still makes an
    // interactable button, with an empty target and method.
    if (entry.contains("picture")) node.picture = ReadPicture(entry["picture"]);
    if (entry.contains("text")) node.text = ReadText(entry["text"]);
    if (entry.contains("button")) {
      const auto& b = entry["button"];
      node.button =
          Button{b.value("interactable", true), b.value("target", ""), b.value("method", "")};
    }
    if (entry.contains("hitArea")) {
      const auto& h = entry["hitArea"];
      node.hitArea = HitArea{h.value("radius", 100.0f), h.value("enabled", true)};
    }
    if (entry.contains("rect")) node.rect = ReadRect(entry["rect"]);
    if (entry.contains("canvas")) node.canvasOrder = entry["canvas"].get<int>();
    if (entry.contains("burst")) node.burst = ReadBurst(entry["burst"]);
    if (entry.contains("inputField")) node.inputField = ReadInputField(entry["inputField"]);
    node.touchTarget = entry.value("touchTarget", false);
    node.stacks = entry.value("stacks", false);
    node.audioClip = entry.value("audio", "");
    node.label = entry.value("label", "");
    for (const auto& b : entry.value("behaviours", json::array())) {
      std::string type = b.value("type", "");
      // Looked up while reading, so an unknown type fails before a node is made. The blueprint
      // stores a pointer into the registry, which therefore has to outlive this object.
      const BehaviourRegistry::Factory* factory = registry_.Find(type);
      if (!factory) throw LayoutError(here + ": unknown behaviour \"" + type + "\"");
      blueprint.behaviours.push_back({factory, Settings(b)});
    }
    for (const auto& child : entry.value("children", json::array())) {
      blueprint.children.push_back(Read(child, here));
    }
    return blueprint;
  } catch (const json::exception& e) {
    // A LayoutError from a child isn't a json exception and passes through unchanged, so the
    // message keeps the deepest path, such as "Game/Board/Stone".
    throw LayoutError(here + ": " + e.what());
  }
}

}  // namespace platform
