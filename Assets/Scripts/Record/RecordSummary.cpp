/*
 * Steps a replay of the record to its end, copies the final board and facts about the game into a
 * summary, and words them for display.
 */
#include "Record/RecordSummary.h"

#include "Record/RecordReplay.h"

namespace morris {

RecordSummary SummarizeRecord(const std::string& record) {
  RecordReplay replay(record);
  // The body is empty because StepForward itself does the work, until it returns null.
  while (replay.StepForward()) {
  }
  RecordSummary summary;
  for (int k = 0; k < kPointCount; ++k) summary.finalBoard[k] = replay.BlockColorAt(k);
  summary.moves = int(replay.actions().size());
  summary.twoPlayers = replay.twoPlayers();
  // The check protects front(); a record without a playable action leaves meBegan false.
  summary.meBegan = !replay.actions().empty() && replay.actions().front().me;
  return summary;
}

std::string RecordSummary::BeganText() const {
  if (twoPlayers) return meBegan ? "Blue began" : "Red began";
  return meBegan ? "You began" : "Opponent began";
}

std::string RecordSummary::MovesText() const {
  return std::to_string(moves) + (moves == 1 ? " move" : " moves");
}

}  // namespace morris
