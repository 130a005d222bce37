#pragma once
// What a side may do on the board as it stands: place, move (step or hop) and remove. Pure
// functions of the board's colours and the rule set's tables, so the game, the input handlers
// and a 24-character board fixture get the same answers. A point outside the board and a side
// without a colour are never legal.
#include <vector>

#include "Rules/Board.h"

namespace morris {

// What one side may do now: its colour (0 = not set yet), step (1 place, 2 move, 3 hop),
// remove step (0 none, 1 only stones in no mill, 2 any opposing stone) and stones placed.
struct SideRules {
  byte color = 0;
  byte step = 0;
  byte removeStep = 0;
  int placed = 0;

  bool operator==(const SideRules&) const = default;
};

// The point holds a stone whose colour fills its horizontal or vertical line.
bool StandsInMill(const Board& board, int point);

bool IsLegalPlacement(const Board& board, const SideRules& side, int point);
// Step 2: to an empty neighbour; step 3: to any empty point.
bool IsLegalMove(const Board& board, const SideRules& side, int from, int to);
// Removal step 1 spares the stones that stand in a mill.
bool IsLegalRemoval(const Board& board, const SideRules& side, int point);

// The lists below are ascending.
std::vector<int> LegalPlacements(const Board& board, const SideRules& side);
// Own stones that have a legal move.
std::vector<int> MovableStones(const Board& board, const SideRules& side);
std::vector<int> LegalTargets(const Board& board, const SideRules& side, int from);
std::vector<int> LegalRemovals(const Board& board, const SideRules& side);

}  // namespace morris
