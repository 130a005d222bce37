#pragma once
// The game's command line, which only automation uses:
//   --script FILE   play FILE (the automation script language), then quit
//   --play-on       after the script, the window goes on as a person plays it instead of
//                   quitting (a benchmark measures a waiting screen so)
//   --frame-times FILE  after the script, the milliseconds each drawn frame took, one a line
//   --data DIR      keep the preference store in DIR instead of the user's data folder
//   --size WxH      the window's size in window units (default 540x1200, each side at least
//                   kSmallestWindowSide)
//   --seed S        draw from a seeded random source, so a script meets the same game every run
//   --server URL    the room server (ws:// or wss://) instead of the one in the settings
//   --dead-link S   the link is dead after S seconds without a sign of the server (the
//                   settings' time otherwise)
//   --ads fail      every simulated advertisement fails to load
//   --help          print the usage and quit
#include <cstdint>
#include <optional>
#include <string>

#include "automation/CommandLine.h"

namespace game {

using automation::UsageError;

// Below this, in either direction, a point's neighbours lie closer than a finger must move to
// start a drag, and the board cannot be played reliably.
inline constexpr int kSmallestWindowSide = 160;

struct GameOptions {
  std::string script;
  bool playOn = false;
  std::string frameTimesFile;
  std::string dataDirectory;
  int width = 540;
  int height = 1200;
  std::optional<std::uint64_t> seed;
  std::string server;
  std::optional<double> deadLinkSeconds;
  bool adsFail = false;
  bool help = false;
};

// Throws UsageError for an unknown option, a stray argument or a value that does not fit.
GameOptions ParseGameOptions(int argc, const char* const* argv);

}  // namespace game
