/*
 * Gathers a running app's play screen, advertisements and stored preferences into one JSON object.
 * The play fields start as null and are filled only when the play screen's controller is found, so
 * the object has the same top-level keys on every screen. Advertisements, preferences and records
 * come from the app itself and are read whichever screen is open.
 */
#include "automation/PlayState.h"

#include "Online/KeptGame.h"
#include "Play/BoardHandler.h"
#include "Play/GameRecord.h"
#include "Play/PlaySceneManager.h"
#include "Rules/BoardText.h"
#include "platform/App.h"
#include "platform/headless/HeadlessAds.h"

namespace automation {

namespace {

using nlohmann::json;

json Side(int color, int step, int removeStep, int count) {
  return {{"color", color}, {"step", step}, {"removeStep", removeStep}, {"count", count}};
}

json Prefs(platform::App& app) {
  json prefs = json::object();
  for (const auto& [key, value] : app.prefs().All()) {
    // Whatever is not an int is read as a string; std::get would throw if the variant held any
    // other type.
    prefs[key] = std::holds_alternative<int>(value) ? json(std::get<int>(value))
                                                    : json(std::get<std::string>(value));
  }
  // The kept game holds its seat's secret: only whether it is there is shown.
  if (prefs.contains(morris::kKeptGameKey) && prefs[morris::kKeptGameKey] != "") {
    prefs[morris::kKeptGameKey] = "kept";
  }
  return prefs;
}

json Stored(platform::App& app) {
  json slots = json::array();
  // Slots are numbered from 1 but the array from 0, so slot 1 is stored[0].
  for (int n = 1; n <= morris::kRecordSlotCount; ++n) {
    slots.push_back(app.prefs().GetString(morris::RecordSlotKey(n)));
  }
  return slots;
}

// The advertisements as the player sees them, when the device's service can tell.
json Ads(platform::App& app) {
  // The cast is null for any other advertisement service, and the whole "ads" entry is then null
  // rather than a set of false values.
  auto* ads = dynamic_cast<platform::headless::HeadlessAds*>(&app.ads());
  if (!ads) return nullptr;
  return {{"bottom", ads->BannerShown(platform::BannerPosition::kBottom)},
          {"centre", ads->BannerShown(platform::BannerPosition::kCenter)},
          {"interstitial", ads->InterstitialState()}};
}

// Needs an open play screen: it reads the controller's nodes directly and overwrites the null
// fields that DescribeGame prepared.
void DescribePlay(platform::App& app, const morris::PlaySceneManager& s, json& out) {
  out["board"] = morris::BoardText(s);
  const morris::Game& g = s.game;
  out["meTurn"] = g.meTurn;
  out["me"] = Side(g.meBlockColor, g.meStep, g.meRemoveStep, g.meBlockCount);
  out["opponent"] =
      Side(g.opponentBlockColor, g.opponentStep, g.opponentRemoveStep, g.opponentBlockCount);
  out["record"] = g.sRecord;
  out["instruction"] = s.instrText->text->content;
  // The text is looked up only while the panel is active; a hidden panel gives null, so wording
  // left over from an earlier game is not reported as a result.
  out["result"] = s.resultPanel->activeSelf
                      ? json(app.Find("Canvas3/ResultPanel/ResultText")->text->content)
                      : json();
  out["confirmPanel"] = s.confirmPanel->activeSelf;
  out["toast"] = s.toastText->text->content;
}

}  // namespace

// Without a node of that name the answer is null at once; otherwise it is what the node holds for
// this controller type. Callers must test it, as DescribeGame does.
morris::PlaySceneManager* OpenPlayScreen(platform::App& app) {
  platform::Node* owner = app.Find("SceneManager");
  return owner ? owner->Get<morris::PlaySceneManager>() : nullptr;
}

json DescribeGame(platform::App& app) {
  json out = json::object();
  out["scene"] = app.screenName();
  for (const char* key : {"board", "meTurn", "me", "opponent", "record", "instruction", "result",
                          "confirmPanel", "toast"}) {
    out[key] = nullptr;
  }
  if (morris::PlaySceneManager* screen = OpenPlayScreen(app)) {
    DescribePlay(app, *screen, out);
  }
  out["ads"] = Ads(app);
  out["prefs"] = Prefs(app);
  out["stored"] = Stored(app);
  return out;
}

}  // namespace automation
