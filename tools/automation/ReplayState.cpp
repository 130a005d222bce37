/*
 * Builds one JSON object from what the record screen draws: pictures give the colours, positions
 * the marked point, and the replay itself just the two action counts. DescribeReplay first sets
 * the keys besides the scene to null and DescribeScreen overwrites them once the screen's manager
 * is found, so a reader meets the same keys either way.
 */
#include "automation/ReplayState.h"

#include <algorithm>
#include <cmath>

#include "Record/RecordSceneManager.h"
#include "Rules/BoardTopology.h"
#include "platform/App.h"

namespace automation {

namespace {

using nlohmann::json;

constexpr float kSamePlace = 0.01f;

// The colour whose picture a node shows, or 0.
int ColorShown(const morris::RecordSceneManager& s, const platform::Node& node) {
  // The place in blockSprites plus one is the colour, so the first name gives 1 and the second 2.
  // The node must have a picture.
  const auto& sprites = s.blockSprites;
  auto it = std::find(sprites.begin(), sprites.end(), node.picture->name);
  return it == sprites.end() ? 0 : int(it - sprites.begin()) + 1;
}

std::string Board(const morris::RecordSceneManager& s) {
  std::string board(morris::kPointCount, '.');
  for (int k = 0; k < morris::kPointCount; ++k) {
    // A stone with an unlisted picture shows as '0', which keeps it apart from the '.' of an empty
    // point.
    if (const platform::Node* stone = s.blockTfList[k])
      board[k] = char('0' + ColorShown(s, *stone));
  }
  return board;
}

json Marker(const morris::RecordSceneManager& s) {
  platform::Vec3 at = s.spotTf->localPosition;
  for (int k = 0; k < morris::kPointCount; ++k) {
    platform::Vec3 point = s.PointPosition(k);
    // Both axes must agree within the tolerance, so a marker still sliding between points gives
    // null.
    if (std::abs(at.x - point.x) < kSamePlace && std::abs(at.y - point.y) < kSamePlace) return k;
  }
  return nullptr;
}

json Side(const morris::RecordSceneManager& s, const platform::Node& label,
          const platform::Node& image, const platform::Node& stonesLeft) {
  return {{"label", label.text->content},
          {"color", ColorShown(s, image)},
          {"stonesLeft", stonesLeft.activeSelf ? json(stonesLeft.text->content) : json()}};
}

void DescribeScreen(platform::App& app, const morris::RecordSceneManager& s, json& out) {
  out["list"] = s.recordPanel->activeSelf;
  out["board"] = Board(s);
  out["marker"] = Marker(s);
  out["toAct"] = s.turnSignImageRtf->rect->anchorMin.x == 0 ? "me" : "opponent";
  out["me"] = Side(s, *s.meText, *app.Find("MeBlockImage"), *s.meRestBlockCountText);
  out["opponent"] =
      Side(s, *s.opponentText, *app.Find("OpponentBlockImage"), *s.opponentRestBlockCountText);
  // recSeq() is the index of the last applied action: -1 gives 0 applied, 4 gives 5.
  out["applied"] = s.replay().recSeq() + 1;
  out["actions"] = s.replay().actions().size();
}

}  // namespace

json DescribeReplay(platform::App& app) {
  json out = json::object();
  out["scene"] = app.screenName();
  for (const char* key :
       {"list", "board", "marker", "toAct", "me", "opponent", "applied", "actions"}) {
    out[key] = nullptr;
  }
  platform::Node* owner = app.Find("SceneManager");
  if (auto* screen = owner ? owner->Get<morris::RecordSceneManager>() : nullptr) {
    DescribeScreen(app, *screen, out);
  }
  return out;
}

}  // namespace automation
