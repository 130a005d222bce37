/*
 * Sorts the words after a program's name into named values and plain arguments against a grammar,
 * then answers lookups from what it stored. The constructor throws UsageError at the first word
 * the grammar does not allow, while number ranges and text formats are checked only when a value
 * is read. The shared option readers at the end rest on those lookups, so a malformed seed or
 * address is reported when it is asked for and not during parsing.
 */
#include "automation/CommandLine.h"

#include <algorithm>

#include "platform/net/OnlineSettings.h"

namespace automation {

namespace {

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& words, const CommandGrammar& grammar) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only a leading "--" makes an option, so "-" and "-5" count as plain arguments and use up the
    // grammar's limit.
    if (word.rfind("--", 0) != 0) {
      if (arguments_.size() >= grammar.arguments) {
        throw UsageError("unexpected argument \"" + word + "\"");
      }
      arguments_.push_back(word);
      continue;
    }
    std::string name = word.substr(2);
    if (Lists(grammar.flags, name)) {
      // A flag stores an empty string, because Has looks only for the entry itself.
      values_[name].push_back("");
      continue;
    }
    bool repeats = Lists(grammar.repeatable, name);
    if (!repeats && !Lists(grammar.options, name)) {
      throw UsageError("unknown option \"" + word + "\"");
    }
    if (i + 1 >= words.size()) throw UsageError("option " + word + " needs a value");
    // The next word is the value whatever it looks like: "--seed --ads" gives seed the value
    // "--ads". Moving i on keeps that word from being parsed again.
    values_[name].push_back(words[++i]);
  }
}

std::string CommandLine::String(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  // The parser creates an entry only together with a value, so back() has an element to return,
  // and it is the one given last.
  return it == values_.end() ? fallback : it->second.back();
}

std::vector<std::string> CommandLine::All(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? std::vector<std::string>{} : it->second;
}

UsageError NotInRange(const std::string& what, const std::string& text, const std::string& low,
                      const std::string& high) {
  return UsageError(what + ": \"" + text + "\" is not a whole number from " + low + " to " + high);
}

// Empty text gives an empty list. For "4,15" the first comma is at 1, so "4" is read and start
// becomes 2; no further comma is found and the rest, "15", ends the list. A trailing comma leaves
// an empty last piece, which goes through ParseWhole like the others.
std::vector<int> ParseWholeList(const std::string& text, const std::string& what) {
  std::vector<int> values;
  if (text.empty()) return values;
  for (std::size_t start = 0;;) {
    std::size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? comma : comma - start);
    values.push_back(ParseWhole<int>(piece, what, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" to be
// read as the height. The braces evaluate in order, so a bad width is reported before a bad
// height.
ScreenSize ParseScreenSize(const std::string& text, const std::string& what) {
  auto x = text.find('x');
  if (x == std::string::npos) {
    throw UsageError(what + ": expected WIDTHxHEIGHT, got \"" + text + "\"");
  }
  return {ParseWhole<int>(text.substr(0, x), what + " width", 1, kLargestScreenSide),
          ParseWhole<int>(text.substr(x + 1), what + " height", 1, kLargestScreenSide)};
}

std::optional<std::uint64_t> SeedOption(const CommandLine& line) {
  // Tested first so that a missing seed stays distinct from "--seed 0"; the fallback passed below
  // is therefore not used.
  if (!line.Has("seed")) return std::nullopt;
  return line.Whole<std::uint64_t>("seed", 0, 0, std::numeric_limits<std::uint64_t>::max());
}

bool AdsFailOption(const CommandLine& line) {
  if (line.Has("ads") && line.String("ads", "") != "fail") {
    throw UsageError("--ads: only \"fail\" is known");
  }
  return line.Has("ads");
}

std::string ServerOption(const CommandLine& line) {
  std::string url = line.String("server", "");
  // Checked only when the option was given, so that the empty string can stand for its absence.
  if (line.Has("server") && !platform::net::IsServerUrl(url)) {
    throw UsageError("--server: expected a ws:// or wss:// address, got \"" + url + "\"");
  }
  return url;
}

std::optional<double> DeadLinkOption(const CommandLine& line) {
  if (!line.Has("dead-link")) return std::nullopt;
  return line.Whole<int>("dead-link", 0, 1, platform::net::kLongestDeadLinkSeconds);
}

}  // namespace automation
