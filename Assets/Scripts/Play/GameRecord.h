#pragma once
// The notation of game records and their sixteen stored slots.
//
// A record is tokens joined by ",": side-kind-point[-point]. Side "m" is this device's side,
// "o" the other; the first token of a two-players-on-one-device game says "t1" (Blue began) or
// "t2" (Red began) instead. Kinds: "p" place on N, "v" move or hop F to T, "r" remove on N.
// Example: t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9
#include <string>
#include <vector>

namespace platform {
class Prefs;
}

namespace morris {

inline constexpr int kRecordSlotCount = 16;

// "Record1" (newest) to "Record16" (oldest).
std::string RecordSlotKey(int slot);

// Pushes a record into slot 1, shifting every slot down one and dropping slot 16, in one
// all-or-nothing write.
void PushRecordIntoSlots(platform::Prefs& prefs, const std::string& record);

using RecordToken = std::vector<std::string>;

struct ParsedRecord {
  // Every token split into its fields, empty pieces kept.
  std::vector<RecordToken> tokens;
  // How many tokens from the start are well formed; equal to tokens.size() for a sound record.
  std::size_t wellFormedCount = 0;
  bool WellFormed() const { return !tokens.empty() && wellFormedCount == tokens.size(); }
};

// Splits a stored record and checks its syntax. Never fails: malformed text is reported through
// wellFormedCount.
ParsedRecord ParseRecord(const std::string& text);

// A point field: a plain decimal 0-23 without sign or leading zeros; -1 otherwise.
int ParsePointField(const std::string& field);

}  // namespace morris
