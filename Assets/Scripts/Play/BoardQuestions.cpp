/*
 * Answers yes-or-no questions about a point and its surroundings by combining two tables, built by
 * FillIndexTables, with the colours BlockColorAt reports at the moment of asking. The tables are
 * indexed by point number without a range check, so they must be filled before any question about
 * neighbours or lines.
 */
#include "BoardQuestions.h"

#include <algorithm>

#include "BoardTopology.h"

namespace morris {

void BoardQuestions::FillIndexTables() {
  for (int k = 0; k < kPointCount; ++k) {
    std::vector<int> neighbours;
    for (int to : kNeighbourByDirection[k]) {
      if (to != kNoPoint) neighbours.push_back(to);
    }
    std::sort(neighbours.begin(), neighbours.end());
    adjacentIndexList.push_back(std::move(neighbours));
    // Appending makes the position in each list the point number, so the tables must be empty
    // beforehand; a second call would only add entries past the last point.
    lineIndexLtLt[0].push_back(kLinePartners[0][k]);
    lineIndexLtLt[1].push_back(kLinePartners[1][k]);
  }
}

bool BoardQuestions::Is_AdjacentEmpty(int pBi) const {
  const auto& neighbours = adjacentIndexList[pBi];
  return std::any_of(neighbours.begin(), neighbours.end(), [this](int q) { return IsEmpty(q); });
}

// The colour on pBi itself is not looked at, so this also tells whether a stone of pBc put on an
// empty pBi would complete a line.
bool BoardQuestions::Is_TwoEqualPBc(int pBi, byte pBc) const {
  for (int line = 0; line < 2; ++line) {
    const auto& pair = lineIndexLtLt[line][pBi];
    if (Holds(pair[0], pBc) && Holds(pair[1], pBc)) return true;
  }
  return false;
}

bool BoardQuestions::IsNotEmpty_AdjacentEmpty(int pBi) const {
  return !IsEmpty(pBi) && Is_AdjacentEmpty(pBi);
}

bool BoardQuestions::IsNotEmpty_TwoEqualBc(int pBi) const {
  return !IsEmpty(pBi) && Is_TwoEqualPBc(pBi, BlockColorAt(pBi));
}

bool BoardQuestions::IsNotEmpty_AdjacentEmptyPTbi(int pBi, int pTbi) const {
  if (IsEmpty(pBi) || pTbi < 0 || pTbi >= kPointCount) return false;
  const auto& neighbours = adjacentIndexList[pBi];
  return std::find(neighbours.begin(), neighbours.end(), pTbi) != neighbours.end() &&
         IsEmpty(pTbi);
}

}  // namespace morris
