#pragma once
// The board as every question sees it: the colour on each point, read through ColorAt, and
// the neighbour and line tables. The questions are stacked on it one group per class, ending in
// BoardQuestions, which the play screen inherits.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "Rules/Board.h"
#include "Rules/BoardTopology.h"
#include "Rules/RuleSet.h"

namespace morris {

inline bool Includes(const PointPair& xy, int q) { return xy[0] == q || xy[1] == q; }
// The point of xy that is not q.
inline int OtherOf(const PointPair& xy, int q) { return xy[0] == q ? xy[1] : xy[0]; }

class BoardReader {
 public:
  virtual ~BoardReader() = default;

  // Colour of the stone on point pBi: 0 when the point is empty, else 1 or 2.
  virtual byte BlockColorAt(int pBi) const = 0;

  // While one lives, the questions read a copy of every point's colour taken when it began
  // instead of asking BlockColorAt: one computer choice, or one listing of a side's legal
  // actions, asks thousands of them of a board that stands still meanwhile.
  class Snapshot {
   public:
    explicit Snapshot(const BoardReader& board);
    ~Snapshot() { board_.snapshot_ = nullptr; }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

   private:
    const BoardReader& board_;
    std::array<byte, kPointCount> colors_;
  };

  // The colour on pBi as the questions read it.
  byte ColorAt(int pBi) const { return snapshot_ ? snapshot_[pBi] : BlockColorAt(pBi); }

  // Neighbours of each point, ascending.
  std::vector<std::vector<int>> adjacentIndexList;
  // [0][k]: the other two points of k's horizontal line; [1][k]: of its vertical line.
  std::vector<std::vector<PointPair>> lineIndexLtLt;

  // Fills both tables from the board topology; expects lineIndexLtLt to hold two empty lists.
  void FillIndexTables();

  bool IsEmpty(int pBi) const { return ColorAt(pBi) == 0; }

 protected:
  // The partners of p on line 0 (horizontal) or line 1 (vertical).
  const PointPair& Partners(int p, int line) const { return lineIndexLtLt[line][p]; }
  bool AreNeighbours(int p, int q) const;

  // Whether `test` passes for the partners of some line of p, line 0 first, leaving out every
  // line whose partners include a point of `skip`.
  template <class Test>
  bool AnyLine(int p, std::initializer_list<int> skip, Test test) const {
    for (int line : {0, 1}) {
      const PointPair& xy = Partners(p, line);
      const bool skipped =
          std::any_of(skip.begin(), skip.end(), [&](int q) { return Includes(xy, q); });
      if (!skipped && test(xy)) return true;
    }
    return false;
  }

  // Whether `test` passes for some neighbour of p that `except` does not list.
  template <class Test>
  bool AnyNeighbour(int p, std::span<const int> except, Test test) const {
    for (int n : adjacentIndexList[p]) {
      if (std::find(except.begin(), except.end(), n) == except.end() && test(n)) return true;
    }
    return false;
  }

  template <class Test>
  static bool AnyPoint(Test test) {
    for (int q = 0; q < kPointCount; ++q) {
      if (test(q)) return true;
    }
    return false;
  }

  // The list forms never repeat a point and keep what the caller put first.
  static void AppendNew(std::vector<int>& pLt, int q);

 private:
  // Only how the colours are read, never what they are.
  mutable const byte* snapshot_ = nullptr;
};

}  // namespace morris
