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
// "RecordCheck1" to "RecordCheck16": the check of the record in that slot, kept beside it so
// that the record's own text keeps its form.
std::string RecordCheckKey(int slot);
// The check written beside a record: 16 hexadecimal digits of its 64-bit FNV-1a hash, which
// any change of a single byte alters.
std::string RecordCheck(const std::string& record);

// Pushes a record, its check and its entry's information (Play/RecordInfo.h) into slot 1,
// shifting every slot with its check and information down one and dropping slot 16, in one
// all-or-nothing write. A check moves as it was stored, so a record damaged in the store stays
// known as damaged.
void PushRecordIntoSlots(platform::Prefs& prefs, const std::string& record,
                         const std::string& info = "");

struct StoredRecord {
  std::string text;  // "" for an empty slot
  // The check beside it does not fit the text: the store changed it since it was written.
  bool damaged = false;
};

// The record in a slot. One stored before records carried a check is taken as it is.
StoredRecord ReadRecordSlot(const platform::Prefs& prefs, int slot);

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
