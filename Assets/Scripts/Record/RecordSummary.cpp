/*
 * Replays a stored game to its last action, keeps the resulting board and a few facts about the
 * game, and turns them into the short texts of a list entry. SummarizeRecord fills the struct
 * first; its text methods then only read it, with twoPlayers choosing the wording in BeganText and
 * ResultText.
 */
#include "Record/RecordSummary.h"

#include <cstdio>

#include "Gui/InformationManager.h"
#include "Record/RecordReplay.h"

namespace morris {

RecordSummary SummarizeRecord(const std::string& record) {
  RecordReplay replay(record);
  while (replay.StepForward()) {
  }
  RecordSummary summary;
  for (int k = 0; k < kPointCount; ++k) summary.finalBoard[k] = replay.BlockColorAt(k);
  summary.moves = int(replay.actions().size());
  summary.twoPlayers = replay.twoPlayers();
  // With no playable action this stays false, and front() is not called on an empty list.
  summary.meBegan = !replay.actions().empty() && replay.actions().front().me;
  return summary;
}

std::string RecordSummary::BeganText() const {
  if (twoPlayers) return meBegan ? "Blue began" : "Red began";
  return meBegan ? "You began" : "Opponent began";
}

std::string RecordSummary::ResultText(const RecordInfo& info) const {
  if (info.winner == 'm') return twoPlayers ? "Blue won" : "You won";
  if (info.winner == 'o') return twoPlayers ? "Red won" : "You lost";
  return "Unfinished";
}

std::string ModeText(int mode) {
  switch (mode) {
    case kOffline1vsAI:
      return "vs Computer";
    case kOffline1vs1:
      return "Two players";
    case kOnlineAnyone:
      return "Online";
    default:
      return "With a friend";
  }
}

std::string PlayedText(const platform::LocalTime& played) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The month must run from 1 to 12, since month - 1 indexes the table; snprintf cuts a longer
  // text at 23 characters.
  char text[24];
  std::snprintf(text, sizeof text, "%d %s %02d:%02d", played.day, kMonths[played.month - 1],
                played.hour, played.minute);
  return text;
}

std::string RecordSummary::MovesText() const {
  return std::to_string(moves) + (moves == 1 ? " move" : " moves");
}

}  // namespace morris
