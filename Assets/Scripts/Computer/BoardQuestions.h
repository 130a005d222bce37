#pragma once
// Read-only questions about the stones on the board, asked by the rules, the input handlers and
// the computer opponent. They read the board only through BlockColorAt and the two tables, so a
// small fixture can answer them without a play screen. PlaySceneManager inherits them; the names
// spell the board pattern they test and are kept exactly as the rules call them.
//
// The groups build on each other: PointPatterns, HypotheticalMoves, OccupancyForms,
// ReachMeasures. This class adds the stone questions of the rules and the input handlers.
#include "Computer/ReachMeasures.h"

namespace morris {

class BoardQuestions : public ReachMeasures {
 public:
  bool IsNotEmpty_AdjacentEmpty(int pBi) const;
  // The stone on pBi stands in a mill.
  bool IsNotEmpty_TwoEqualBc(int pBi) const;
  // The stone on pBi can step to pTbi.
  bool IsNotEmpty_AdjacentEmptyPTbi(int pBi, int pTbi) const;
};

}  // namespace morris
