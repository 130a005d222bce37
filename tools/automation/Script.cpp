/*
 * Turns script text into checked Commands, so that a runner can rely on the number and range of
 * their arguments. ParseScript numbers the lines and passes each to ParseCommand, which tries the
 * literal `type` form first, then cuts the comment, splits the words and lets ParseLine check them
 * by verb. A fault anywhere throws ScriptError with the line number, and no partial script is
 * returned.
 */
#include "automation/Script.h"

#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "automation/WholeNumber.h"

namespace automation {

namespace {

// Ten minutes of the game's clock: far more than any turn, countdown or animation lasts, and it
// keeps a script's running time bounded by its length.
constexpr double kLongestWait = 600;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int ParsePoint(const std::string& word, int line) {
  auto value = ReadWholeNumber<int>(word);
  if (!value) {
    throw ScriptError("line " + std::to_string(line) + ": \"" + word + "\" is not a point number");
  }
  if (*value < 0 || *value > 23) {
    throw ScriptError("line " + std::to_string(line) + ": point " + word + " is outside 0-23");
  }
  return *value;
}

// std::stod stops at the first character it can't use, so the count of characters read must equal
// the word's length: "2x" reads one of two and is refused. A failed conversion sets the count to
// 0, which no word matches, and "inf" falls to the finiteness test.
double ParseNumber(const std::string& word, int line) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || !std::isfinite(value)) {
    throw ScriptError("line " + std::to_string(line) + ": \"" + word + "\" is not a number");
  }
  return value;
}

// The usage is put between quotes. A text with alternatives therefore closes and reopens the
// quotes itself, as in the drag and until lines.
void Expect(bool ok, int line, const std::string& usage) {
  if (!ok) throw ScriptError("line " + std::to_string(line) + ": expected \"" + usage + "\"");
}

Command ParseLine(const std::vector<std::string>& words, int line) {
  Command c;
  c.line = line;
  // The caller must pass at least one word; ParseCommand drops blank lines before this.
  c.verb = words[0];
  c.words.assign(words.begin() + 1, words.end());
  const auto& w = c.words;
  if (c.verb == "call") {
    Expect(!w.empty(), line, "call OPERATION POINTS...");
    int arity = w[0] == "MoveBlock" ? 2 : (w[0] == "ClickBoard" || w[0] == "RemoveBlock") ? 1 : -1;
    if (arity < 0)
      throw ScriptError("line " + std::to_string(line) + ": unknown operation \"" + w[0] + "\"");
    // The operation's name counts as a word too, so "call MoveBlock 3 4" has three words for an
    // arity of 2.
    Expect(int(w.size()) == arity + 1, line,
           arity == 2 ? "call MoveBlock F T" : "call " + w[0] + " P");
    for (int i = 1; i <= arity; ++i) c.points.push_back(ParsePoint(w[i], line));
  } else if (c.verb == "wait") {
    Expect(w.size() == 1, line, "wait SECONDS");
    c.numbers.push_back(ParseNumber(w[0], line));
    Expect(c.numbers[0] >= 0 && c.numbers[0] <= kLongestWait, line,
           "wait SECONDS (0 to " + std::to_string(int(kLongestWait)) + ")");
  } else if (c.verb == "tap") {
    Expect(w.size() == 1, line, "tap P");
    c.points.push_back(ParsePoint(w[0], line));
  } else if (c.verb == "drag") {
    // A trailing "held" keeps the finger down at the end, until a `release` line.
    c.held = !w.empty() && w.back() == "held";
    // The rest is counted without "held": "drag 3 by 0.5 0 held" has five words after the verb and
    // a count of 4, which makes it the "by" form.
    std::size_t count = w.size() - (c.held ? 1 : 0);
    bool by = count == 4 && w[1] == "by";
    Expect(count == 2 || by, line, "drag P Q [held]\" or \"drag P by DX DY [held]");
    c.points.push_back(ParsePoint(w[0], line));
    if (by) {
      // This form leaves one point and two numbers, the other two points and no number. The runner
      // tells them apart by the number of points.
      c.numbers = {ParseNumber(w[2], line), ParseNumber(w[3], line)};
    } else {
      c.points.push_back(ParsePoint(w[1], line));
    }
  } else if (c.verb == "release") {
    Expect(w.empty(), line, "release");
  } else if (c.verb == "key") {
    static const std::set<std::string> kKeys = {"back", "backspace", "right", "up",
                                                "left", "down",      "enter"};
    Expect(w.size() == 1 && kKeys.count(w[0]), line, "key back|backspace|right|up|left|down|enter");
  } else if (c.verb == "type") {
    // Only a bare "type" comes here: a line with text is read whole before.
    Expect(false, line, "type TEXT");
  } else if (c.verb == "until") {
    bool turn = w.size() == 1 && w[0] == "turn";
    bool scene = w.size() == 2 && w[0] == "scene";
    // The awaited text may hold spaces, so three words are a minimum here and not an exact count.
    bool text = w.size() >= 3 && w[0] == "text";
    Expect(turn || scene || text, line,
           "until turn\", \"until scene NAME\" or \"until text PATH TEXT");
  } else if (c.verb == "ad") {
    Expect(w.size() == 1 && w[0] == "close", line, "ad close");
  } else if (c.verb == "consent") {
    Expect(w.size() == 1 && (w[0] == "accept" || w[0] == "decline"), line,
           "consent accept\" or \"consent decline");
  } else if (c.verb == "click" || c.verb == "screenshot") {
    Expect(w.size() == 1, line, c.verb + " PATH");
  } else {
    throw ScriptError("line " + std::to_string(line) + ": unknown command \"" + c.verb + "\"");
  }
  return c;
}

// A `type` line keeps everything after "type ", spaces and '#' included.
std::optional<Command> ParseTypeLine(const std::string& text, int line) {
  constexpr std::string_view kVerb = "type ";
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos || text.compare(start, kVerb.size(), kVerb) != 0) {
    return std::nullopt;
  }
  std::string typed = text.substr(start + kVerb.size());
  // "type " with nothing behind it is a fault, while a single space after it is already text to
  // type.
  Expect(!typed.empty(), line, "type TEXT");
  return Command{line, "type", {typed}, {}, {}, false};
}

}  // namespace

std::optional<Command> ParseCommand(std::string text, int line) {
  // This must come before the '#' is cut, or typed text would lose everything from its first '#'.
  if (auto typed = ParseTypeLine(text, line)) return typed;
  if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  auto words = Words(text);
  if (words.empty()) return std::nullopt;
  return ParseLine(words, line);
}

std::vector<Command> ParseScript(std::istream& in) {
  std::vector<Command> commands;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    // The number goes up for blank and comment lines as well, so a fault names the line as an
    // editor counts it.
    if (auto command = ParseCommand(text, ++line)) commands.push_back(*command);
  }
  return commands;
}

std::string AtLine(const Command& command, const std::string& message) {
  return "line " + std::to_string(command.line) + ": " + message;
}

}  // namespace automation
