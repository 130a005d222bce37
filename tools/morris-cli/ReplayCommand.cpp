// morris-cli replay: opens a stored game on a headless record screen, presses Next and Before as
// asked, and prints what the screen shows.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "CliOptions.h"
#include "Commands.h"
#include "GameBehaviours.h"
#include "Play/GameRecord.h"
#include "PrefsFile.h"
#include "automation/ReplayState.h"
#include "automation/ReplaySteps.h"
#include "platform/headless/HeadlessDevice.h"

namespace cli {

namespace {

// --record TEXT stands in for slot 1.
int SlotToReplay(const Options& options, platform::Prefs& prefs) {
  if (options.Has("slot") == options.Has("record")) {
    throw UsageError("replay needs either --slot N or --record TEXT");
  }
  if (options.Has("record")) {
    prefs.SetString(morris::RecordSlotKey(1), options.String("record", ""));
    return 1;
  }
  long long slot = options.Integer("slot", 0);
  if (slot < 1 || slot > morris::kRecordSlotCount) throw UsageError("--slot: expected 1 to 16");
  return int(slot);
}

}  // namespace

int RunReplay(const Options& options) {
  if (!options.positional().empty()) throw UsageError("replay takes no script");
  std::vector<int> steps = IntegerList(options.String("steps", ""), "--steps");
  auto [width, height] = ScreenSize(options);
  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(SceneDirectory(options), registry, 1, width, height);
  if (options.Has("prefs-json")) LoadPrefsJson(options.String("prefs-json", ""), device.prefs);
  int slot = SlotToReplay(options, device.prefs);
  device.Open("RecordScene");
  if (!automation::ChooseSlot(device, slot)) {
    throw UsageError("slot " + std::to_string(slot) + " holds no game");
  }
  for (int count : steps) {
    for (int i = 0; i < std::abs(count); ++i) automation::PressStep(device, count > 0);
  }
  std::cout << automation::DescribeReplay(device.app()).dump() << "\n";
  return 0;
}

}  // namespace cli
