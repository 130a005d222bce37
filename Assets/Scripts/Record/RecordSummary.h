#pragma once
// What a record list entry says of its stored game, read through the replay itself (so the
// entry shows exactly what the replay ends on): the position the game ends in, how many actions
// it holds and which side began; and from the information stored beside it, who won, the mode
// and when.
#include <array>
#include <string>

#include "Play/RecordInfo.h"
#include "Rules/BoardReader.h"
#include "Rules/BoardTopology.h"

namespace morris {

struct RecordSummary {
  std::array<byte, kPointCount> finalBoard{};  // the colour on each point, 0 for none
  int moves = 0;
  bool twoPlayers = false;
  bool meBegan = false;

  // "Blue began" / "Red began" for two players on one device, else "You began" / "Opponent
  // began".
  std::string BeganText() const;
  // "1 move", "40 moves".
  std::string MovesText() const;
  // From the entry's information: "You won", "You lost", "Blue won", "Red won", "Unfinished".
  std::string ResultText(const RecordInfo& info) const;
};

// "vs Computer", "Two players", "Online", "With a friend".
std::string ModeText(int mode);
// "29 Dec 19:40".
std::string PlayedText(const platform::LocalTime& played);

RecordSummary SummarizeRecord(const std::string& record);

}  // namespace morris
