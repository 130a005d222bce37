#pragma once
// The whole of morris-cli as one call, for its executable and for tools that run it in-process.
#include <string>
#include <vector>

#include "Commands.h"

namespace cli {

// `args` is the command line after the program's name. Returns the exit code: 0 done, 1 a fault
// found by selfplay or bench or an unexpected failure, 2 a fault in the command line or the
// input (the message goes to io.err).
int Main(const std::vector<std::string>& args, Io io);

}  // namespace cli
