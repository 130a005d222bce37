// morris-cli replay: opens a stored game on a headless record screen, presses Next and Before as
// asked, and prints what the screen shows.
#include <nlohmann/json.hpp>
#include <ostream>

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
int SlotToReplay(const CommandLine& line, platform::Prefs& prefs) {
  if (line.Has("slot") == line.Has("record")) {
    throw UsageError("replay needs either --slot N or --record TEXT");
  }
  if (line.Has("record")) {
    prefs.SetString(morris::RecordSlotKey(1), line.String("record", ""));
    return 1;
  }
  return line.Whole("slot", 1, 1, morris::kRecordSlotCount);
}

}  // namespace

int RunReplay(const CommandLine& line, Io& io) {
  std::vector<int> steps = automation::ParseWholeList(line.String("steps", ""), "--steps");
  auto screen = ScreenOf(line);
  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(SceneDirectory(line), registry, 1, screen.width,
                                            screen.height);
  if (line.Has("prefs-json")) LoadPrefsJson(line.String("prefs-json", ""), device.prefs);
  int slot = SlotToReplay(line, device.prefs);
  device.Open("RecordScene");
  if (!automation::ChooseSlot(device, slot)) {
    throw UsageError("slot " + std::to_string(slot) + " holds no game");
  }
  for (int count : steps) automation::PressSteps(device, count);
  io.out << automation::DescribeReplay(device.app()).dump() << "\n";
  return 0;
}

}  // namespace cli
