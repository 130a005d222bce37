#pragma once
// The subcommands of morris-cli; each returns the process exit code.
#include <iosfwd>
#include <string>

#include "automation/CommandLine.h"

namespace cli {

using automation::CommandLine;
using automation::UsageError;

// Where a command reads "-" from and writes its answer and its complaints.
struct Io {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Where screen layouts are read from: --assets DIR, else the source tree's Assets.
std::string SceneDirectory(const CommandLine& line);
// --screen WIDTHxHEIGHT in pixels, 1080x2400 when not given.
automation::ScreenSize ScreenOf(const CommandLine& line);

int RunPlay(const CommandLine& line, Io& io);
int RunOnline(const CommandLine& line, Io& io);
int RunAi(const CommandLine& line, Io& io);
int RunSelfplay(const CommandLine& line, Io& io);
int RunBench(const CommandLine& line, Io& io);
int RunReplay(const CommandLine& line, Io& io);

}  // namespace cli
