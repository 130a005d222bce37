/*
 * Turns a command line into one subcommand's run and an exit code. `Main` calls `Run`, which finds
 * the subcommand by its first word, reads the remaining words by that subcommand's grammar and
 * hands over the streams. Faults in the input travel up as exceptions, and `Main` alone turns them
 * into a message and a code.
 */
#include "Cli.h"

#include <ostream>

#include "automation/Position.h"
#include "automation/Script.h"
#include "platform/Layouts.h"
#include "platform/headless/Headless.h"

namespace cli {

namespace {

constexpr const char* kUsage =
    "usage: morris-cli play [--mode 1-4] [--seed S] [--draws a,b,...] [--screen WxH]\n"
    "                       [--ads fail] SCRIPT|-\n"
    "       morris-cli online [--seed S] [--draws D=a,b,...]... [--prefs-json D=FILE]...\n"
    "                         [--screen WxH] [--server URL] [--dead-link SECONDS]\n"
    "                         [--ads fail] SCRIPT|-\n"
    "       morris-cli ai [--position FILE|-] [--trace]\n"
    "       morris-cli selfplay [--games N] [--seed S] [--touch]\n"
    "       morris-cli bench [--games N]\n"
    "       morris-cli replay (--slot 1-16 | --record TEXT) [--prefs-json FILE] [--steps K,...]\n"
    "                         [--screen WxH]\n"
    "       morris-cli --help\n";

// One row ties a name to the options it accepts and the function that runs it; a new subcommand
// needs a row here and its lines in `kUsage`.
struct Subcommand {
  const char* name;
  automation::CommandGrammar grammar;
  int (*run)(const CommandLine&, Io&);
};

const std::vector<Subcommand>& Subcommands() {
  // Static because `Find` returns a pointer into this list, which must outlive the call.
  static const std::vector<Subcommand> all = {
      {"play", {.options = {"mode", "seed", "draws", "screen", "ads"}, .arguments = 1}, RunPlay},
      {"online",
       {.options = {"seed", "screen", "server", "dead-link", "ads"},
        .repeatable = {"draws", "prefs-json"},
        .arguments = 1},
       RunOnline},
      {"ai", {.options = {"position"}, .flags = {"trace"}}, RunAi},
      {"selfplay", {.options = {"games", "seed"}, .flags = {"touch"}}, RunSelfplay},
      {"bench", {.options = {"games"}}, RunBench},
      {"replay", {.options = {"slot", "record", "prefs-json", "steps", "screen"}}, RunReplay},
  };
  return all;
}

const Subcommand* Find(const std::string& name) {
  for (const Subcommand& command : Subcommands()) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// Every subcommand also takes --assets DIR and --help.
automation::CommandGrammar WithCommonOptions(automation::CommandGrammar grammar) {
  // `grammar` is a copy, so the shared table does not gain these options again at each run.
  grammar.options.push_back("assets");
  grammar.flags.push_back("help");
  return grammar;
}

bool AsksForHelp(const std::string& word) {
  return word == "--help" || word == "-h" || word == "help";
}

int Run(const std::vector<std::string>& args, Io& io) {
  bool help = !args.empty() && AsksForHelp(args[0]);
  const Subcommand* command = args.empty() ? nullptr : Find(args[0]);
  // With no arguments the usage alone goes to the error stream; an unknown word is named first.
  // Both return 2, while help that was asked for goes to `io.out` with 0.
  if (!help && !command) {
    if (!args.empty()) io.err << "morris-cli: unknown command \"" << args[0] << "\"\n";
    io.err << kUsage;
    return 2;
  }
  if (command) {
    CommandLine line({args.begin() + 1, args.end()}, WithCommonOptions(command->grammar));
    // Asked before the command starts, so "play --help" runs nothing and falls through to the
    // usage.
    if (!line.Has("help")) return command->run(line, io);
  }
  io.out << kUsage;
  return 0;
}

}  // namespace

// The first matching handler wins, so the general one must stay last. The named errors fall
// through to 2, anything else derived from `std::exception` gives 1. `morris-cli-fuzz` reports
// every code but 0 and 2 as a fault, so a new kind of input error needs its own handler here.
int Main(const std::vector<std::string>& args, Io io) {
  try {
    return Run(args, io);
  } catch (const UsageError& e) {
    io.err << "morris-cli: " << e.what() << "\n";
  } catch (const automation::ScriptError& e) {
    io.err << "morris-cli: script " << e.what() << "\n";
  } catch (const platform::headless::ForcedDrawError& e) {
    io.err << "morris-cli: " << e.what() << "\n";
  } catch (const automation::PositionError& e) {
    io.err << "morris-cli: position: " << e.what() << "\n";
  } catch (const platform::LayoutError& e) {
    io.err << "morris-cli: layout " << e.what() << "\n";
  } catch (const std::exception& e) {
    io.err << "morris-cli: unexpected failure: " << e.what() << "\n";
    return 1;
  }
  return 2;
}

}  // namespace cli
