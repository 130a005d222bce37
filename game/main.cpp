// morris: the game in a window. Started without options it is played by hand.
#include <fstream>
#include <iostream>

#include "Game.h"
#include "GameOptions.h"
#include "platform/Layouts.h"

namespace {

constexpr const char* kUsage =
    "usage: morris [--script FILE] [--data DIR] [--size WxH] [--seed S]\n";

std::vector<automation::Command> ReadScript(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw game::UsageError("cannot read the script \"" + path + "\"");
  return automation::ParseScript(file);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    game::GameOptions options = game::ParseGameOptions(argc, argv);
    if (options.script.empty()) {
      game::Game(options).Play();
      return 0;
    }
    auto commands = ReadScript(options.script);
    game::Game(options).PlayScript(std::move(commands));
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
