#pragma once
// The subcommands of morris-cli; each returns the process exit code.
#include <string>

#include "CliOptions.h"

namespace cli {

// Where screen layouts are read from: --assets DIR, else the source tree's Assets.
std::string SceneDirectory(const Options& options);

int RunPlay(const Options& options);
int RunOnline(const Options& options);
int RunAi(const Options& options);
int RunSelfplay(const Options& options);
int RunBench(const Options& options);
int RunReplay(const Options& options);

}  // namespace cli
