/*
 * Converts a stored game's list entry to one line of text and back, and builds the key it is
 * stored under. Reading is strict: a text that is cut short, too long or out of range gives
 * nothing instead of a half-filled entry.
 */
#include "Play/RecordInfo.h"

#include <cstdio>

namespace morris {

std::string RecordInfoKey(int slot) { return "RecordInfo" + std::to_string(slot); }

std::string WriteRecordInfo(const RecordInfo& info) {
  char text[40];
  const platform::LocalTime& t = info.played;
  std::snprintf(text, sizeof text, "%c %d %04d-%02d-%02d %02d:%02d", info.winner, info.mode, t.year,
                t.month, t.day, t.hour, t.minute);
  return text;
}

std::optional<RecordInfo> ReadRecordInfo(const std::string& text) {
  RecordInfo info;
  platform::LocalTime& t = info.played;
  int end = 0;
  int read = std::sscanf(text.c_str(), "%c %d %4d-%2d-%2d %2d:%2d%n", &info.winner, &info.mode,
                         &t.year, &t.month, &t.day, &t.hour, &t.minute, &end);
  // %n is not counted among the 7 fields; it stores how far reading got. "m 1 2026-12-29 19:40"
  // ends at 20, its full length, while anything after the minutes makes the two differ.
  bool whole = read == 7 && end == int(text.size());
  bool sound = (info.winner == 'm' || info.winner == 'o' || info.winner == '-') && info.mode >= 1 &&
               info.mode <= 4 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
               t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59;
  if (!whole || !sound) return std::nullopt;
  return info;
}

}  // namespace morris
