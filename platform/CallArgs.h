#pragma once
// Arguments of an operation called by name: by a button, a delayed call or a remote call.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using CallArg = std::variant<int, float, std::string>;
using CallArgs = std::vector<CallArg>;

// A call argument as an int; a missing or mistyped argument reads as zero.
int ArgInt(const CallArgs& args, std::size_t i);

}  // namespace platform
