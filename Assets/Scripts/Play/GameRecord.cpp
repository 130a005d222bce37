/*
 * Turns game records into text slots in the preferences and back into checked tokens. A write goes
 * through PushRecordIntoSlots, which stores the text with its hash; ReadRecordSlot hashes the text
 * again to detect a change, and ParseRecord then judges syntax only, not whether the moves are
 * legal.
 */
#include "Play/GameRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "Play/RecordInfo.h"
#include "platform/Prefs.h"

namespace morris {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  // There is one piece more than there are separators, and empty ones count: "a,,b" gives three.
  pieces.reserve(std::size_t(std::count(text.begin(), text.end(), separator)) + 1);
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    // For the last piece `at` is npos, so the length is far too large and substr cuts it at the
    // end of the text.
    pieces.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

bool IsSide(const std::string& side, bool first) {
  return side == "m" || side == "o" || (first && (side == "t1" || side == "t2"));
}

bool TokenWellFormed(const RecordToken& token, bool first) {
  if (token.size() < 3 || !IsSide(token[0], first)) return false;
  const std::string& kind = token[1];
  // The exact size refuses surplus fields: "m-p-9" passes, "m-p-9-1" does not.
  if (kind == "p" || kind == "r") return token.size() == 3 && ParsePointField(token[2]) >= 0;
  if (kind == "v") {
    return token.size() == 4 && ParsePointField(token[2]) >= 0 && ParsePointField(token[3]) >= 0;
  }
  return false;
}

}  // namespace

std::string RecordSlotKey(int slot) { return "Record" + std::to_string(slot); }

std::string RecordCheckKey(int slot) { return "RecordCheck" + std::to_string(slot); }

std::string RecordCheck(const std::string& record) {
  // The unsigned char keeps bytes above 127 from being sign-extended into the upper bits, and the
  // multiplication relies on unsigned wrap-around.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char c : record) hash = (hash ^ c) * 0x100000001b3u;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

void PushRecordIntoSlots(platform::Prefs& prefs, const std::string& record,
                         const std::string& info) {
  std::vector<std::pair<std::string, std::string>> slots;
  // The old values are all read before SetStrings writes, so no slot is copied from one already
  // replaced. Slot 16 takes 15 and so on down to slot 2 taking 1; the old slot 16 is never read
  // and so drops out.
  for (int n = kRecordSlotCount; n >= 2; --n) {
    for (auto key : {RecordSlotKey, RecordCheckKey, RecordInfoKey})
      slots.emplace_back(key(n), prefs.GetString(key(n - 1)));
  }
  slots.emplace_back(RecordSlotKey(1), record);
  slots.emplace_back(RecordCheckKey(1), RecordCheck(record));
  slots.emplace_back(RecordInfoKey(1), info);
  prefs.SetStrings(slots);
}

StoredRecord ReadRecordSlot(const platform::Prefs& prefs, int slot) {
  StoredRecord stored{prefs.GetString(RecordSlotKey(slot))};
  std::string check = prefs.GetString(RecordCheckKey(slot));
  stored.damaged = !check.empty() && check != RecordCheck(stored.text);
  return stored;
}

int ParsePointField(const std::string& field) {
  // Two digits at most also keep the sum below from overflowing. "0" and "23" pass, "07" and "24"
  // give -1.
  if (field.empty() || field.size() > 2) return -1;
  if (field.size() == 2 && field[0] == '0') return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= 23 ? value : -1;
}

ParsedRecord ParseRecord(const std::string& text) {
  ParsedRecord parsed;
  for (const std::string& piece : Split(text, ',')) parsed.tokens.push_back(Split(piece, '-'));
  // Only a placement can open a game.
  while (parsed.wellFormedCount < parsed.tokens.size()) {
    const RecordToken& token = parsed.tokens[parsed.wellFormedCount];
    // Counting stops at the first bad token, though later ones stay in the list. Empty text still
    // splits into one token with one empty field, so it ends with a count of 0 and is not well
    // formed.
    bool first = parsed.wellFormedCount == 0;
    if (!TokenWellFormed(token, first) || (first && token[1] != "p")) break;
    ++parsed.wellFormedCount;
  }
  return parsed;
}

}  // namespace morris
