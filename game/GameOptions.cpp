#include "GameOptions.h"

#include <charconv>

#include "platform/net/OnlineSettings.h"

namespace game {

namespace {

UsageError SizeError(const std::string& text) {
  return UsageError("--size: expected WIDTHxHEIGHT in positive whole numbers, got \"" + text +
                    "\"");
}

int ParseSide(const std::string& side, const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(side.data(), side.data() + side.size(), value);
  if (error != std::errc() || end != side.data() + side.size() || value <= 0) {
    throw SizeError(text);
  }
  return value;
}

void ParseSize(const std::string& text, GameOptions& options) {
  auto x = text.find('x');
  if (x == std::string::npos) throw SizeError(text);
  options.width = ParseSide(text.substr(0, x), text);
  options.height = ParseSide(text.substr(x + 1), text);
}

}  // namespace

GameOptions ParseGameOptions(int argc, const char* const* argv) {
  GameOptions options;
  for (int i = 1; i < argc; i += 2) {
    std::string name = argv[i];
    if (i + 1 >= argc) throw UsageError(name + " needs a value");
    std::string value = argv[i + 1];
    if (name == "--script") {
      options.script = value;
    } else if (name == "--data") {
      // Empty stands for the user's own folder, which a test run must never touch.
      if (value.empty()) throw UsageError("--data: expected a folder, got an empty name");
      options.dataDirectory = value;
    } else if (name == "--size") {
      ParseSize(value, options);
    } else if (name == "--ads") {
      if (value != "fail") throw UsageError("--ads: only \"fail\" is known");
      options.adsFail = true;
    } else if (name == "--server") {
      if (!platform::net::IsServerUrl(value)) {
        throw UsageError("--server: expected a ws:// or wss:// address, got \"" + value + "\"");
      }
      options.server = value;
    } else if (name == "--seed") {
      std::uint64_t seed = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (error != std::errc() || end != value.data() + value.size()) {
        throw UsageError("--seed: \"" + value + "\" is not a whole number");
      }
      options.seed = seed;
    } else {
      throw UsageError("unknown option \"" + name + "\"");
    }
  }
  return options;
}

}  // namespace game
