/*
 * Fills a GameOptions from the command line, reading and checking one value after another. A check
 * that fails here throws UsageError, so the caller gets no half-filled options. Asking for help is
 * only recorded, and the later checks still run.
 */
#include "GameOptions.h"

namespace game {

GameOptions ParseGameOptions(int argc, const char* const* argv) {
  // The first argument is the program's name, so it is skipped.
  automation::CommandLine line(
      {argv + 1, argv + argc},
      {.options = {"script", "data", "size", "seed", "server", "dead-link", "ads", "frame-times"},
       .flags = {"help", "play-on"}});
  GameOptions options;
  options.help = line.Has("help");
  options.script = line.String("script", "");
  options.playOn = line.Has("play-on");
  options.frameTimesFile = line.String("frame-times", "");
  // This needs options.script already read; a script given as an empty name counts as none.
  for (const char* afterScript : {"play-on", "frame-times"}) {
    if (line.Has(afterScript) && options.script.empty()) {
      throw UsageError("--" + std::string(afterScript) + ": only after a --script");
    }
  }
  options.dataDirectory = line.String("data", "");
  // Empty stands for the user's own folder, which a test run must never touch.
  if (line.Has("data") && options.dataDirectory.empty()) {
    throw UsageError("--data: expected a folder, got an empty name");
  }
  // Without a size given, width and height keep the defaults of GameOptions.
  if (line.Has("size")) {
    auto size = automation::ParseScreenSize(line.String("size", ""), "--size");
    // One short side is enough to refuse the size; exactly kSmallestWindowSide is accepted.
    if (size.width < kSmallestWindowSide || size.height < kSmallestWindowSide) {
      std::string smallest = std::to_string(kSmallestWindowSide);
      throw UsageError("--size: a window smaller than " + smallest + "x" + smallest +
                       " has its board's points too close together to be hit; got " +
                       line.String("size", ""));
    }
    options.width = size.width;
    options.height = size.height;
  }
  options.adsFail = automation::AdsFailOption(line);
  options.server = automation::ServerOption(line);
  options.deadLinkSeconds = automation::DeadLinkOption(line);
  options.seed = automation::SeedOption(line);
  return options;
}

}  // namespace game
