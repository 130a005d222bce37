#pragma once
// The command lines of morris-cli and the game window, read strictly: only the "--name value"
// options and "--name" flags the command knows, no more plain arguments than the command takes,
// and numbers that must fit their range. An option given again overrides its earlier value.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/WholeNumber.h"

namespace automation {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What one command accepts.
struct CommandGrammar {
  std::vector<std::string> options = {};     // "--name value", the last one counts
  std::vector<std::string> repeatable = {};  // "--name value", every one counts
  std::vector<std::string> flags = {};       // "--name" alone
  std::size_t arguments = 0;                 // plain arguments ("-" is one), at most
};

class CommandLine {
 public:
  // `words` is the command line after the program's (and subcommand's) name.
  CommandLine(const std::vector<std::string>& words, const CommandGrammar& grammar);

  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::string String(const std::string& name, const std::string& fallback) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> All(const std::string& name) const;
  template <class T>
  T Whole(const std::string& name, T fallback, T low, T high) const;
  const std::vector<std::string>& arguments() const { return arguments_; }

 private:
  std::map<std::string, std::vector<std::string>> values_;
  std::vector<std::string> arguments_;
};

// The refusal of a number, naming what it was for and the range it must fit.
UsageError NotInRange(const std::string& what, const std::string& text, const std::string& low,
                      const std::string& high);

template <class T>
T ParseWhole(const std::string& text, const std::string& what, T low, T high) {
  if (auto value = ReadWholeNumber<T>(text, low, high)) return *value;
  throw NotInRange(what, text, std::to_string(low), std::to_string(high));
}

template <class T>
T CommandLine::Whole(const std::string& name, T fallback, T low, T high) const {
  return Has(name) ? ParseWhole<T>(String(name, ""), "--" + name, low, high) : fallback;
}

// "a,b,c", each a whole number that fits an int.
std::vector<int> ParseWholeList(const std::string& text, const std::string& what);

// The largest side a screen or window may be given, in pixels or window units.
inline constexpr int kLargestScreenSide = 16384;

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// "WIDTHxHEIGHT", each side 1 to kLargestScreenSide.
ScreenSize ParseScreenSize(const std::string& text, const std::string& what);

// Options morris-cli and the game share.
// --seed S: any 64-bit number; nothing when not given.
std::optional<std::uint64_t> SeedOption(const CommandLine& line);
// --ads fail: every advertisement fails to load.
bool AdsFailOption(const CommandLine& line);
// --server URL: a ws:// or wss:// address; empty when not given.
std::string ServerOption(const CommandLine& line);
// --dead-link SECONDS, the time without any sign of the server after which its link is dead.
std::optional<double> DeadLinkOption(const CommandLine& line);

}  // namespace automation
