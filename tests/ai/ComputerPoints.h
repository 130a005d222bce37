#pragma once
// The computer's final points for a position, as values: no play screen, no draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Computer/Computer.h"
#include "automation/Position.h"
#include "platform/SeededRandom.h"

namespace morris {

// The human is the me side, the computer the opponent side and to act; ascending.
inline std::vector<int> ComputerPoints(const automation::Position& position,
                                       Computer::Choice::Kind kind) {
  const Game game = automation::GameOf(position, {});
  platform::SeededRandom random(1);
  Computer::Choice choice = Computer(game, random).Choose();
  EXPECT_EQ(choice.kind, kind);
  std::sort(choice.points.begin(), choice.points.end());
  return choice.points;
}

}  // namespace morris
