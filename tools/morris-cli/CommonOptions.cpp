// The options several subcommands share.
#include "Commands.h"

namespace cli {

std::string SceneDirectory(const CommandLine& line) {
  return line.String("assets", MORRIS_ASSET_DIR) + "/Scenes";
}

automation::ScreenSize ScreenOf(const CommandLine& line) {
  return automation::ParseScreenSize(line.String("screen", "1080x2400"), "--screen");
}

}  // namespace cli
