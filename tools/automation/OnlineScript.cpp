/*
 * Turns script text into steps, one for each line that is neither blank nor a comment, and lists
 * the devices those steps name. A line whose first word is a single capital letter is handed to
 * the play language's parser; any other is split into words and checked verb by verb. Faults found
 * here throw ScriptError with the line number, so a caller gets the whole script or nothing.
 */
#include "automation/OnlineScript.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace automation {

namespace {

bool IsDeviceName(const std::string& word) {
  // The cast matters because isupper is undefined for negative char values, which bytes outside
  // ASCII can have.
  return word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0]));
}

std::string Fault(int line, const std::string& message) {
  return "line " + std::to_string(line) + ": " + message;
}

// Expects exactly the verb and its number, so callers with a device word must take it out first.
double Seconds(const std::vector<std::string>& words, int line, const std::string& usage) {
  if (words.size() != 2) throw ScriptError(Fault(line, "expected \"" + usage + "\""));
  std::size_t used = 0;
  double value = -1;
  try {
    value = std::stod(words[1], &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stod stops at the first character it cannot use, so "5s" reads as 5 with one character used
  // out of two and is refused. The negated comparison also catches "nan", which stod accepts, and
  // the upper limit catches "inf".
  if (used != words[1].size() || !(value >= 0) || value > 1e6) {
    throw ScriptError(Fault(line, "\"" + words[1] + "\" is not a number of seconds"));
  }
  return value;
}

Command ServiceCommand(const std::vector<std::string>& words, int line) {
  Command c;
  c.line = line;
  c.verb = words[0];
  c.words.assign(words.begin() + 1, words.end());
  if (c.verb == "wait") {
    c.numbers.push_back(Seconds(words, line, "wait SECONDS"));
  } else if (c.verb == "delay") {
    // "delay SECONDS" for everything, "delay DEVICE SECONDS" for what is sent to one device.
    bool one = words.size() == 3 && IsDeviceName(words[1]);
    // "delay B 0.5" leaves words as {"B"} and numbers as {0.5}, and "delay 0.5" leaves words
    // empty. "delay b 0.5" is not the device form, so all three words reach Seconds and fail its
    // count.
    c.words = one ? std::vector<std::string>{words[1]} : std::vector<std::string>{};
    c.numbers.push_back(Seconds(one ? std::vector<std::string>{words[0], words[2]} : words, line,
                                "delay [DEVICE] SECONDS"));
  } else if (c.verb == "drop" || c.verb == "kill" || c.verb == "restart") {
    if (words.size() != 2 || !IsDeviceName(words[1])) {
      throw ScriptError(Fault(line, "expected \"" + c.verb + " DEVICE\""));
    }
  } else if (c.verb == "blip") {
    if (words.size() != 3 || !IsDeviceName(words[1])) {
      throw ScriptError(Fault(line, "expected \"blip DEVICE SECONDS\""));
    }
    c.numbers.push_back(Seconds({words[0], words[2]}, line, "blip DEVICE SECONDS"));
  } else if (c.verb == "refuse") {
    if (words.size() != 1) throw ScriptError(Fault(line, "expected \"refuse\""));
  } else {
    throw ScriptError(Fault(line, "\"" + c.verb + "\" is neither a device nor a service command"));
  }
  return c;
}

// A delay without a device has empty words, so that test must come first for callers to read
// words[0].
bool NamesADevice(const Command& c) {
  return !c.words.empty() && (c.verb == "drop" || c.verb == "blip" || c.verb == "kill" ||
                              c.verb == "restart" || c.verb == "delay");
}

}  // namespace

std::vector<OnlineStep> ParseOnlineScript(std::istream& in) {
  std::vector<OnlineStep> steps;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    std::istringstream words(text);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (!IsDeviceName(first)) {
      // Only service lines lose a trailing comment. The first word does not start with '#', so at
      // least one word survives the cut and ServiceCommand can read its verb.
      if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
      std::istringstream service(text);
      std::vector<std::string> all;
      for (std::string w; service >> w;) all.push_back(w);
      steps.push_back({line, "", ServiceCommand(all, line)});
      continue;
    }
    // The device's own command keeps its text as written: "type" may hold '#'.
    std::string rest;
    // Reading goes on from just after the device letter, so rest is the remainder of the line with
    // its leading space.
    std::getline(words, rest);
    std::optional<Command> command = ParseCommand(rest, line);
    if (!command) throw ScriptError(Fault(line, "device " + first + " needs a command"));
    steps.push_back({line, first, *command});
  }
  return steps;
}

std::vector<std::string> DevicesOf(const std::vector<OnlineStep>& steps) {
  std::vector<std::string> devices;
  for (const OnlineStep& step : steps) {
    // Service lines count too: a device that appears only in "drop B" is still listed, once
    // however often it is named.
    std::string named = !step.device.empty()         ? step.device
                        : NamesADevice(step.command) ? step.command.words[0]
                                                     : "";
    if (!named.empty() && std::find(devices.begin(), devices.end(), named) == devices.end()) {
      devices.push_back(named);
    }
  }
  std::sort(devices.begin(), devices.end());
  return devices;
}

}  // namespace automation
