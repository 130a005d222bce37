// morris-cli play: runs a script against a headless play screen and prints the final state.
#include <fstream>
#include <iostream>

#include "CliOptions.h"
#include "Commands.h"
#include "GameBehaviours.h"
#include "Gui/InformationManager.h"
#include "automation/PlayState.h"
#include "automation/ScriptRunner.h"
#include "platform/headless/HeadlessDevice.h"

namespace cli {

namespace {

std::vector<automation::Command> ReadScript(const std::string& source) {
  if (source == "-") return automation::ParseScript(std::cin);
  std::ifstream file(source);
  if (!file) throw UsageError("cannot read the script \"" + source + "\"");
  return automation::ParseScript(file);
}

}  // namespace

int RunPlay(const Options& options) {
  if (options.positional().size() != 1) throw UsageError("play needs one script (a file or -)");
  auto commands = ReadScript(options.positional()[0]);
  auto [width, height] = ScreenSize(options);

  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(
      SceneDirectory(options), registry, std::uint64_t(options.Integer("seed", 1)), width, height);
  if (options.Has("draws"))
    device.random.Force(IntegerList(options.String("draws", ""), "--draws"));
  morris::InformationManager::Of(device.app()).clickedSection = int(options.Integer("mode", 2));
  device.ads.failLoads = AdsFail(options);
  device.Open("PlayScene");
  automation::ScriptRunner runner(std::move(commands));
  while (runner.BeforeFrame(device.app())) device.Frame();
  std::cout << automation::DescribeGame(device.app()).dump() << "\n";
  return 0;
}

}  // namespace cli
