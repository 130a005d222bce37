#pragma once
// The text the tools and the game read as input (scripts, positions, stored preferences): from
// a file, which must be one and not a folder, or from a stream, and never more than
// kLargestInput bytes. Anything else is a UsageError.
#include <cstddef>
#include <istream>
#include <string>

namespace automation {

inline constexpr std::size_t kLargestInput = std::size_t(1) << 20;

// `what` names the input in messages: "script", "position", "preferences".
std::string ReadInputFile(const std::string& path, const std::string& what);
std::string ReadInputStream(std::istream& in, const std::string& what);
// "-" reads `standardInput`, anything else names a file.
std::string ReadInput(const std::string& source, std::istream& standardInput,
                      const std::string& what);

}  // namespace automation
