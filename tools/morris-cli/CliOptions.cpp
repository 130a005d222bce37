/*
 * Splits argv into named options and plain arguments, then reads typed values out of them on
 * request. The constructor stores raw text, and numbers are checked when a getter or helper asks
 * for them, with ParseInteger as the shared strict check. Bad input leaves as a UsageError that
 * names the option.
 */
#include "CliOptions.h"

#include <algorithm>
#include <charconv>

namespace cli {

Options::Options(int argc, char** argv, int first, const std::vector<std::string>& flags) {
  for (int i = first; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0 || arg == "-") {
      positional_.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    // A flag stores an empty string, so Has finds it and String can still call back() on a list
    // that is never empty.
    if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
      values_[name].push_back("");
      continue;
    }
    if (i + 1 >= argc) throw UsageError("option --" + name + " needs a value");
    // The next word is taken whatever it looks like, so a negative number or a word starting with
    // "--" can be a value.
    values_[name].push_back(argv[++i]);
  }
}

std::string Options::String(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  // The last value wins: "--seed 1 --seed 2" reads as 2.
  return it == values_.end() ? fallback : it->second.back();
}

std::vector<std::string> Options::All(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? std::vector<std::string>{} : it->second;
}

long long Options::Integer(const std::string& name, long long fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : ParseInteger(it->second.back(), "--" + name);
}

long long ParseInteger(const std::string& text, const std::string& what) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12x" stops at the x and is refused, as are a leading space,
  // a leading plus and a number too large for long long.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw UsageError(what + ": \"" + text + "\" is not a whole number");
  }
  return value;
}

bool AdsFail(const Options& options) {
  std::string ads = options.String("ads", "");
  if (!ads.empty() && ads != "fail") throw UsageError("--ads: only \"fail\" is known");
  return ads == "fail";
}

std::pair<int, int> ScreenSize(const Options& options) {
  std::string text = options.String("screen", "1080x2400");
  // The first x splits the text: "1080x2400" gives "1080" and "2400", while "1x2x3" leaves "2x3",
  // which ParseInteger refuses.
  auto x = text.find('x');
  if (x == std::string::npos) {
    throw UsageError("--screen: expected WIDTHxHEIGHT, got \"" + text + "\"");
  }
  int w = int(ParseInteger(text.substr(0, x), "--screen width"));
  int h = int(ParseInteger(text.substr(x + 1), "--screen height"));
  if (w <= 0 || h <= 0) throw UsageError("--screen: both sides must be positive");
  return {w, h};
}

std::vector<int> IntegerList(const std::string& text, const std::string& what) {
  std::vector<int> values;
  std::size_t start = 0;
  // Start may equal the size so that a trailing comma is noticed: "4," yields 4, then an empty
  // piece that ParseInteger refuses. Empty text skips the loop and gives an empty list.
  while (start <= text.size() && !text.empty()) {
    std::size_t comma = text.find(',', start);
    std::string piece =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    values.push_back(int(ParseInteger(piece, what)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

}  // namespace cli
