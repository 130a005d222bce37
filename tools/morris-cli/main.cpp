// morris-cli: the headless game for tests, benchmarks and debugging.
#include <iostream>

#include "Commands.h"
#include "automation/Position.h"
#include "automation/Script.h"
#include "platform/Layouts.h"
#include "platform/headless/Headless.h"

namespace {

constexpr const char* kUsage =
    "usage: morris-cli play [--mode N] [--seed S] [--draws a,b,...] [--screen WxH] [--ads fail]\n"
    "                       SCRIPT|-\n"
    "       morris-cli online [--seed S] [--draws D=a,b,...]... [--prefs-json D=FILE]...\n"
    "                         [--screen WxH] [--server URL] [--ads fail] SCRIPT|-\n"
    "       morris-cli ai --position FILE|- [--trace]\n"
    "       morris-cli selfplay [--games N] [--seed S]\n"
    "       morris-cli bench [--games N]\n"
    "       morris-cli replay (--slot N | --record TEXT) [--prefs-json FILE] [--steps K,...]\n"
    "                         [--screen WxH]\n";

}  // namespace

namespace cli {

std::string SceneDirectory(const Options& options) {
  return options.String("assets", MORRIS_ASSET_DIR) + "/Scenes";
}

}  // namespace cli

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  std::string command = argv[1];
  try {
    cli::Options options(argc, argv, 2, {"trace"});
    if (command == "play") return cli::RunPlay(options);
    if (command == "online") return cli::RunOnline(options);
    if (command == "ai") return cli::RunAi(options);
    if (command == "selfplay") return cli::RunSelfplay(options);
    if (command == "bench") return cli::RunBench(options);
    if (command == "replay") return cli::RunReplay(options);
    std::cerr << "morris-cli: unknown command \"" << command << "\"\n" << kUsage;
    return 2;
  } catch (const cli::UsageError& e) {
    std::cerr << "morris-cli: " << e.what() << "\n";
  } catch (const automation::ScriptError& e) {
    std::cerr << "morris-cli: script " << e.what() << "\n";
  } catch (const platform::headless::ForcedDrawError& e) {
    std::cerr << "morris-cli: " << e.what() << "\n";
  } catch (const automation::PositionError& e) {
    std::cerr << "morris-cli: position: " << e.what() << "\n";
  } catch (const platform::LayoutError& e) {
    std::cerr << "morris-cli: layout " << e.what() << "\n";
  }
  return 2;
}
