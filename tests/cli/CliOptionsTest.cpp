// morris-cli's command line, run in-process: every bad option, number, argument and input is a
// clean exit 2 with a message, and --help is the usage alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Cli.h"

namespace cli {
namespace {

const std::string kDemo = std::string(MORRIS_SOURCE_DIR) + "/tools/demo/offline-1vs1.script";
const std::string kOnlineDemo = std::string(MORRIS_SOURCE_DIR) + "/tools/demo/online-friend.script";
// An existing folder, for the cases where a path is found but cannot be read as a file.
const std::string kFolder = std::string(MORRIS_SOURCE_DIR) + "/tools/demo";

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Runs one command line without a process. The arguments leave out the program name, and an empty
// input means that reading "-" meets the end at once.
Outcome RunCli(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int code = Main(args, {in, out, err});
  // Both texts are strings, so swapping them would still compile; the order has to follow
  // Outcome's fields.
  return {code, out.str(), err.str()};
}

TEST(CliOptions, Faulty_ExitWithTwoAndSayWhy) {
  // Several numbers would turn valid if cut to 32 bits: 4294967298 is 2^32 + 2 and would become
  // mode 2, 4294968376 would become a width of 1080, and 4294967297 would become 1.
  // 18446744073709551616 is 2^64, one more than 64 bits can hold. The script given with a bad
  // option is a good one, so only the option can be at fault.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"fly"}, "unknown command \"fly\""},
      {{}, "usage: morris-cli play"},
      {{"play", "--steps", "1", kDemo}, "unknown option \"--steps\""},
      {{"play", "--mode", "0", kDemo}, "--mode: \"0\" is not a whole number from 1 to 4"},
      {{"play", "--mode", "5", kDemo}, "--mode: \"5\" is not a whole number from 1 to 4"},
      {{"play", "--mode", "4294967298", kDemo}, "--mode: \"4294967298\" is not a whole number"},
      {{"play", "--mode", "2 ", kDemo}, "--mode: \"2 \" is not a whole number"},
      {{"play", "--mode", "+2", kDemo}, "--mode: \"+2\" is not a whole number"},
      {{"play", "--mode"}, "option --mode needs a value"},
      {{"play", "--seed", "-1", kDemo}, "--seed: \"-1\" is not a whole number"},
      {{"play", "--seed", "18446744073709551616", kDemo}, "--seed: \"18446744073709551616\""},
      {{"play", "--draws", "99999999999", kDemo}, "--draws: \"99999999999\" is not a whole"},
      {{"play", "--draws", "1,,2", kDemo}, "--draws: \"\" is not a whole number"},
      {{"play", "--screen", "4294968376x2400", kDemo}, "--screen width: \"4294968376\""},
      {{"play", "--screen", "1080x0", kDemo}, "--screen height: \"0\""},
      {{"play", "--screen", "1080x2400x2", kDemo}, "--screen height: \"2400x2\""},
      {{"play", "--screen", "16385x2400", kDemo}, "from 1 to 16384"},
      {{"play", "--ads", "sometimes", kDemo}, "--ads: only \"fail\" is known"},
      {{"play"}, "play needs one script (a file or -)"},
      {{"play", kDemo, "extra"}, "unexpected argument \"extra\""},
      {{"play", kFolder}, "cannot read the script \"" + kFolder + "\": it is a folder"},
      {{"play", kFolder + "/missing.script"}, "cannot read the script"},
      {{"online", "--seed", "x", kOnlineDemo}, "--seed: \"x\" is not a whole number"},
      {{"online", "--server", "http://x", kOnlineDemo}, "--server: expected a ws://"},
      {{"online", kFolder}, "it is a folder"},
      {{"ai", "--position", kFolder},
       "cannot read the position \"" + kFolder + "\": it is a folder"},
      {{"ai", "extra"}, "unexpected argument \"extra\""},
      {{"selfplay", "--games", "4294967297"}, "--games: \"4294967297\" is not a whole number"},
      {{"selfplay", "--games", "0"}, "--games: \"0\" is not a whole number from 1"},
      {{"bench", "--games", "0"}, "--games: \"0\" is not a whole number from 1"},
      {{"bench", "--seed", "1"}, "unknown option \"--seed\""},
      {{"replay", "--record", "m-p-0", "--steps", "4294967297"}, "--steps: \"4294967297\""},
      {{"replay", "--record", "m-p-0", "--steps", "1,x"}, "--steps: \"x\" is not a whole number"},
      {{"replay", "--slot", "17"}, "--slot: \"17\" is not a whole number from 1 to 16"},
      {{"replay", "--slot", "4294967297"}, "--slot: \"4294967297\""},
      {{"replay", "--record", "m-p-0", "stray"}, "unexpected argument \"stray\""},
      {{"replay", "--prefs-json", kFolder, "--slot", "1"}, "it is a folder"},
      {{"replay", "--slot", "1", "--record", "m-p-0"}, "either --slot N or --record TEXT"},
  };
  for (const auto& [args, fragment] : cases) {
    std::string shown;
    for (const std::string& word : args) shown += word + " ";
    Outcome run = RunCli(args);
    EXPECT_EQ(run.code, 2) << shown << run.err;
    // Only a fragment has to appear, so some cases give just the start or the end of a message.
    EXPECT_NE(run.err.find(fragment), std::string::npos) << shown << "\n" << run.err;
    EXPECT_EQ(run.out, "") << shown;
  }
}

TEST(CliOptions, Help_PrintsTheUsageAlone) {
  // The outer type is written out because a range-for cannot deduce it from nested braces. "play
  // --help" names no script, which alone would exit with 2, so the help request must win over that
  // check.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"help"}, {"play", "--help"}, {"replay", "--help"}}) {
    Outcome run = RunCli(args);
    EXPECT_EQ(run.code, 0) << args[0];
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before the usage.
    EXPECT_EQ(run.out.rfind("usage: morris-cli play", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "") << args[0];
  }
}

TEST(CliOptions, ScriptsLargerThanTheLimit_Refused) {
  // 2^20 + 1 bytes is one over the limit. The text is a single long comment line, so size is the
  // only thing wrong with it, and the same text one byte shorter runs as a script without commands
  // and exits with 0.
  Outcome run = RunCli({"play", "-"}, std::string((1 << 20) + 1, '#'));
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("the script is larger than 1 MiB"), std::string::npos) << run.err;
  EXPECT_EQ(RunCli({"play", "-"}, std::string(1 << 20, '#')).code, 0);
}

TEST(CliOptions, StepsBeyondTheRecord_EndAtItsEnds) {
  // Today's presses are bounded by the record's length, so these are quick.
  Outcome forward = RunCli({"replay", "--record", "m-p-0,o-p-1,m-p-2", "--steps", "2000000000"});
  EXPECT_EQ(forward.code, 0) << forward.err;
  // The record has three actions, so two billion steps forward stop at 3 applied.
  EXPECT_NE(forward.out.find("\"applied\":3"), std::string::npos) << forward.out;
  Outcome back =
      RunCli({"replay", "--record", "m-p-0,o-p-1,m-p-2", "--steps", "2,-2147483648,2147483647"});
  EXPECT_EQ(back.code, 0) << back.err;
  // The counts are applied in turn and each stops at the record's ends: 2 forward, back to 0, then
  // forward to 3. Adding them up first would give 1 instead. The middle one is the lowest 32-bit
  // int, whose positive counterpart does not fit the same type, so a plain negation cannot produce
  // the number of steps back.
  EXPECT_NE(back.out.find("\"applied\":3"), std::string::npos) << back.out;
}

}  // namespace
}  // namespace cli
