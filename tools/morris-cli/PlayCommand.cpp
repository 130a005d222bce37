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

std::pair<int, int> ScreenSize(const std::string& text) {
  auto x = text.find('x');
  if (x == std::string::npos) throw UsageError("--screen: expected WIDTHxHEIGHT, got \"" + text + "\"");
  int w = int(ParseInteger(text.substr(0, x), "--screen width"));
  int h = int(ParseInteger(text.substr(x + 1), "--screen height"));
  if (w <= 0 || h <= 0) throw UsageError("--screen: both sides must be positive");
  return {w, h};
}

}  // namespace

int RunPlay(const Options& options) {
  if (options.positional().size() != 1) throw UsageError("play needs one script (a file or -)");
  auto commands = ReadScript(options.positional()[0]);
  auto [width, height] = ScreenSize(options.String("screen", "1080x2400"));
  morris::InformationManager::clickedSection = int(options.Integer("mode", 2));

  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(SceneDirectory(options), registry,
                                            std::uint64_t(options.Integer("seed", 1)), width, height);
  if (options.Has("draws")) device.random.Force(IntegerList(options.String("draws", ""), "--draws"));
  device.Open("PlayScene");
  automation::ScriptRunner runner(std::move(commands));
  while (runner.BeforeFrame(device.app())) device.Frame();
  std::cout << automation::DescribeGame(device.app()).dump() << "\n";
  return 0;
}

}  // namespace cli
