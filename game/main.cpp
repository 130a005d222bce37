// morris: the game in a window. Started without options it is played by hand.
#include <iostream>
#include <sstream>

#include "Game.h"
#include "GameOptions.h"
#include "automation/InputText.h"
#include "platform/Layouts.h"

namespace {

constexpr const char* kUsage =
    "usage: morris [--script FILE [--play-on] [--frame-times FILE]] [--data DIR] [--size WxH]\n"
    "              [--seed S] [--server URL] [--dead-link SECONDS] [--ads fail] [--help]\n";

std::vector<automation::Command> ReadScript(const std::string& path) {
  std::istringstream text(automation::ReadInputFile(path, "script"));
  return automation::ParseScript(text);
}

}  // namespace

// Exit codes: 0 the game or its script ended, 2 a fault in the command line or the script,
// 1 anything else that stopped it (the window, the sound or the assets).
int main(int argc, char** argv) {
  try {
    game::GameOptions options = game::ParseGameOptions(argc, argv);
    if (options.help) {
      std::cout << kUsage;
      return 0;
    }
    if (options.script.empty()) {
      game::Game(options).Play();
      return 0;
    }
    auto commands = ReadScript(options.script);
    game::Game game(options);
    game.PlayScript(std::move(commands));
    if (options.playOn) game.Play();
    return 0;
  } catch (const game::UsageError& e) {
    std::cerr << "morris: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const automation::ScriptError& e) {
    std::cerr << "morris: script " << e.what() << "\n";
    return 2;
  } catch (const platform::LayoutError& e) {
    std::cerr << "morris: layout " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "morris: " << e.what() << "\n";
  }
  return 1;
}
