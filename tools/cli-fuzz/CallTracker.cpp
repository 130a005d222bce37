/*
 * Writes script calls while keeping its own board, stone counts and side to act. `Next` settles a
 * due removal or places or moves a stone, and `HandOver` then decides whether the turn passes.
 * When no fitting point turns up, a random one is named and the board stays unchanged.
 */
#include "CallTracker.h"

#include "Rules/RuleSet.h"

namespace fuzz {

std::string CallTracker::Next() {
  // In about one case in twenty the removal is put off; the flag stays set, so it is still due at
  // a later call.
  if (removalDue_ && !dice_.Chance(0.05)) return Remove();
  return PlaceOrMove();
}

std::string CallTracker::Remove() {
  removalDue_ = false;
  int point = PointOf(Other());
  toAct_ = Other();
  if (point < 0) return "call RemoveBlock " + dice_.Number(0, 23);
  board_[std::size_t(point)] = 0;
  return "call RemoveBlock " + std::to_string(point);
}

std::string CallTracker::PlaceOrMove() {
  bool place = placed_[std::size_t(toAct_)] < morris::kStonesPerSide || dice_.Chance(0.03);
  int to = PointOf(0);
  int from = place ? -1 : PointOf(toAct_);
  if (to < 0 || (!place && from < 0)) return "call ClickBoard " + dice_.Number(0, 23);
  std::string line;
  if (place) {
    ++placed_[std::size_t(toAct_)];
    line = "call ClickBoard " + std::to_string(to);
  } else {
    // Cleared before `HandOver` looks for a mill, else a stone moved along its own line would
    // count as its own partner.
    board_[std::size_t(from)] = 0;
    line = "call MoveBlock " + std::to_string(from) + " " + std::to_string(to);
  }
  board_[std::size_t(to)] = toAct_;
  HandOver(to);
  return line;
}

void CallTracker::HandOver(int point) {
  for (const auto& lines : morris::kLinePartners) {
    const auto& [a, b] = lines[std::size_t(point)];
    if (board_[std::size_t(a)] == toAct_ && board_[std::size_t(b)] == toAct_) {
      removalDue_ = true;
      return;
    }
  }
  toAct_ = Other();
}

int CallTracker::PointOf(int side) {
  // Misses do not prove there is no such point: a lone stone among 24 points escapes all 48 tries
  // about 13% of the time.
  for (int tries = 0; tries < 48; ++tries) {
    int point = int(dice_.Int(0, 23));
    if (board_[std::size_t(point)] == side) return point;
  }
  return -1;
}

}  // namespace fuzz
