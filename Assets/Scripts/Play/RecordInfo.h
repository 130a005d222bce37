#pragma once
// What a stored game's list entry says beside its record, kept under a key of its own next to
// the record's slot, so the record's text stays as it always was: who won, the mode, and when it
// was played. As text: the winner ("m" this device's side, "o" the other, "-" nobody), the mode
// number and the local date and time, e.g. "m 1 2026-12-29 19:40".
#include <optional>
#include <string>

#include "platform/System.h"

namespace morris {

struct RecordInfo {
  char winner = '-';
  int mode = 0;
  platform::LocalTime played;
};

// "RecordInfo1" (newest) to "RecordInfo16", beside "Record1" to "Record16".
std::string RecordInfoKey(int slot);

std::string WriteRecordInfo(const RecordInfo& info);
// Nothing for an empty or malformed text (a game stored before entries said more).
std::optional<RecordInfo> ReadRecordInfo(const std::string& text);

}  // namespace morris
