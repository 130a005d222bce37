// The 24 point objects and the neighbour, line and drag-correction tables.
#include "Play/BoardHandler.h"
#include "Play/BoardLayout.h"
#include "Play/PlaySceneManager.h"
#include "Rules/BoardTopology.h"
#include "platform/App.h"

namespace morris {

platform::Vec3 PlaySceneManager::PointPosition(int pBi, float z) const {
  return BoardGrid{boardDistance, boardStartPositionX, boardStartPositionY}.PointPosition(pBi, z);
}

void PlaySceneManager::InitBoards() {
  for (int k = 0; k < kPointCount; ++k) {
    platform::Node& point = app().Instantiate(boardTemplate, PointPosition(k));
    // The point template is drawn at its own size when boardDistance is 200; a distance of 100
    // halves it.
    point.localScale = {boardDistance / 200, boardDistance / 200, 1};
    BoardHandler* handler = &app().Require<BoardHandler>(point);
    handler->blockIndex = byte(k);
    // The position in bdhList has to equal the point number, because the other methods look points
    // up as bdhList[k].
    bdhList.push_back(handler);
  }
}

void PlaySceneManager::InitIndexs() { FillIndexTables(); }

// Directions without a diagonal get no entry, so a missing key is what GetDiagonalBlockIndex
// reports as kNoPoint.
void PlaySceneManager::InitDiagonalIndexs() {
  for (int k = 0; k < kPointCount; ++k) {
    std::map<int, int>& entries = diagonalIndexDicDic[k];
    for (int d = 0; d < 4; ++d) {
      if (kDiagonalByDirection[k][d] != kNoPoint) entries[d] = kDiagonalByDirection[k][d];
    }
  }
}

int PlaySceneManager::GetAdjacentBlockIndex(int pBi, int pDir) const {
  if (pBi < 0 || pBi >= kPointCount || pDir < 0 || pDir > 3) return kNoPoint;
  return kNeighbourByDirection[pBi][pDir];
}

// Needs no range check, unlike GetAdjacentBlockIndex: a point or direction outside the board is
// simply not found. Before InitDiagonalIndexs has run, every lookup gives kNoPoint.
int PlaySceneManager::GetDiagonalBlockIndex(int pBi, int pDir) const {
  auto point = diagonalIndexDicDic.find(pBi);
  if (point == diagonalIndexDicDic.end()) return kNoPoint;
  auto entry = point->second.find(pDir);
  return entry == point->second.end() ? kNoPoint : entry->second;
}

}  // namespace morris
