/*
 * Puts records into the preferences, opens the record scene, works it through the device and reads
 * back what it shows. Sounds and removal effects are reported as differences: each take consumes
 * what it returns, so the next one starts from there.
 */
#include "record/RecordScreen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameBehaviours.h"
#include "Play/GameRecord.h"
#include "automation/ReplayState.h"
#include "automation/ReplaySteps.h"

namespace morris {

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr const char* kCountedSuffix = " (counted)";

const platform::BehaviourRegistry& Registry() {
  // Static, so the behaviours are registered once however many screens a run makes.
  static const platform::BehaviourRegistry registry = [] {
    platform::BehaviourRegistry r;
    RegisterGameBehaviours(r);
    return r;
  }();
  return registry;
}

}  // namespace

RecordScreen::RecordScreen(int width, int height)
    : device(std::string(MORRIS_ASSET_DIR) + "/Scenes", Registry(), kSeed, width, height) {}

void RecordScreen::Open(const std::map<int, std::string>& slots) {
  for (const auto& [slot, record] : slots) device.prefs.SetString(RecordSlotKey(slot), record);
  device.Open("RecordScene");
  // Drops what the opening itself played or made, so that a test's first takes report only its own
  // steps.
  TakeSounds();
  TakeEffects();
}

void RecordScreen::Choose(int slot) {
  ASSERT_TRUE(automation::ChooseSlot(device, slot)) << "no entry for slot " << slot;
  TakeSounds();
}

void RecordScreen::Next() { automation::PressStep(device, true); }

void RecordScreen::Before() { automation::PressStep(device, false); }

nlohmann::json RecordScreen::State() { return automation::DescribeReplay(app()); }

std::vector<std::string> RecordScreen::TakeSounds() {
  const auto& played = device.audio.played;
  // Earlier sounds are skipped by index, which relies on the played list never getting shorter.
  std::vector<std::string> fresh(played.begin() + long(soundsSeen_), played.end());
  soundsSeen_ = played.size();
  return fresh;
}

std::vector<int> RecordScreen::TakeEffects() {
  std::vector<int> points;
  for (platform::Node* root : app().Roots()) {
    if (root->name != manager().removeEffect || root->destroyed()) continue;
    // Renamed once counted, so that each effect is counted once.
    root->name += kCountedSuffix;
    // An effect is traced to its point by position, within 0.01 in x and y.
    for (int k = 0; k < kPointCount; ++k) {
      platform::Vec3 at = manager().board.PointPosition(k, root->localPosition.z);
      if (std::abs(at.x - root->localPosition.x) < 0.01f &&
          std::abs(at.y - root->localPosition.y) < 0.01f) {
        points.push_back(k);
      }
    }
  }
  return points;
}

RecordSceneManager& RecordScreen::manager() {
  return *app().Find("SceneManager")->Get<RecordSceneManager>();
}

}  // namespace morris
