/*
 * Builds the neighbour and line tables that board questions look up, and lets a Snapshot stand in
 * for the live board while it exists.
 */
#include "Rules/BoardReader.h"

namespace morris {

BoardReader::Snapshot::Snapshot(const BoardReader& board) : board_(board) {
  for (int k = 0; k < kPointCount; ++k) colors_[std::size_t(k)] = board.BlockColorAt(k);
  // Set only once the copy is complete. The destructor resets it to null, so two snapshots of one
  // board must not overlap.
  board_.snapshot_ = colors_.data();
}

// Appends to the tables, so it runs once per reader; a point's number is its index.
void BoardReader::FillIndexTables() {
  for (int k = 0; k < kPointCount; ++k) {
    std::vector<int> neighbours;
    for (int to : kNeighbourByDirection[k]) {
      if (to != kNoPoint) neighbours.push_back(to);
    }
    // Direction order becomes ascending order: point 4 has 5, 7, 3, 1 and stores 1, 3, 5, 7.
    std::sort(neighbours.begin(), neighbours.end());
    adjacentIndexList.push_back(std::move(neighbours));
    lineIndexLtLt[0].push_back(kLinePartners[0][k]);
    lineIndexLtLt[1].push_back(kLinePartners[1][k]);
  }
}

bool BoardReader::AreNeighbours(int p, int q) const {
  const auto& neighbours = adjacentIndexList[p];
  return std::find(neighbours.begin(), neighbours.end(), q) != neighbours.end();
}

void BoardReader::AppendNew(std::vector<int>& pLt, int q) {
  if (std::find(pLt.begin(), pLt.end(), q) == pLt.end()) pLt.push_back(q);
}

}  // namespace morris
