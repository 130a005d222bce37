/*
 * Answers questions about the stone on a point by joining simpler board tests, with an empty point
 * giving false.
 */
#include "Computer/BoardQuestions.h"

namespace morris {

bool BoardQuestions::IsNotEmpty_AdjacentEmpty(int pBi) const {
  return !IsEmpty(pBi) && Is_AdjacentEmpty(pBi);
}

bool BoardQuestions::IsNotEmpty_TwoEqualBc(int pBi) const {
  return !IsEmpty(pBi) && Is_TwoEqualPBc(pBi, ColorAt(pBi));
}

bool BoardQuestions::IsNotEmpty_AdjacentEmptyPTbi(int pBi, int pTbi) const {
  // Also rejects a target off the board before it is looked up.
  if (IsEmpty(pBi) || pTbi < 0 || pTbi >= kPointCount) return false;
  return AreNeighbours(pBi, pTbi) && IsEmpty(pTbi);
}

}  // namespace morris
