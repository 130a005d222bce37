// morris-cli play: runs a script against a headless play screen and prints the final state.
#include <ostream>
#include <sstream>

#include "Commands.h"
#include "GameBehaviours.h"
#include "Gui/InformationManager.h"
#include "automation/InputText.h"
#include "automation/PlayState.h"
#include "automation/ScriptRunner.h"
#include "platform/headless/HeadlessDevice.h"

namespace cli {

namespace {

// The four ways into the play screen: against the computer, two players, and the two online
// lobbies.
constexpr int kFirstMode = morris::kOffline1vsAI;
constexpr int kLastMode = morris::kOnlineFriend;

std::vector<automation::Command> ReadScript(const std::string& source, std::istream& in) {
  std::istringstream text(automation::ReadInput(source, in, "script"));
  return automation::ParseScript(text);
}

}  // namespace

int RunPlay(const CommandLine& line, Io& io) {
  if (line.arguments().size() != 1) throw UsageError("play needs one script (a file or -)");
  int mode = line.Whole("mode", int(morris::kOffline1vs1), kFirstMode, kLastMode);
  auto seed = automation::SeedOption(line).value_or(1);
  auto screen = ScreenOf(line);
  std::vector<int> draws = automation::ParseWholeList(line.String("draws", ""), "--draws");
  bool adsFail = automation::AdsFailOption(line);
  auto commands = ReadScript(line.arguments()[0], io.in);

  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(SceneDirectory(line), registry, seed, screen.width,
                                            screen.height);
  if (!draws.empty()) device.random.Force(draws);
  morris::InformationManager::Of(device.app()).clickedSection = mode;
  device.ads.failLoads = adsFail;
  device.Open("PlayScene");
  automation::ScriptRunner runner(std::move(commands));
  while (runner.BeforeFrame(device.app())) device.Frame();
  io.out << automation::DescribeGame(device.app()).dump() << "\n";
  return 0;
}

}  // namespace cli
