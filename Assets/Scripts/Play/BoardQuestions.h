#pragma once
// Read-only questions about the stones on the board, asked by the rules, the input handlers and
// the computer opponent. They read the board only through BlockColorAt and the two tables, so a
// small fixture can answer them without a play screen. PlaySceneManager inherits them; the names
// spell the board pattern they test and are kept exactly as the rules call them.
#include <array>
#include <cstdint>
#include <vector>

namespace morris {

using byte = std::uint8_t;

class BoardQuestions {
 public:
  virtual ~BoardQuestions() = default;

  // Colour of the stone on point pBi: 0 when the point is empty, else 1 or 2.
  virtual byte BlockColorAt(int pBi) const = 0;

  // Neighbours of each point, ascending.
  std::vector<std::vector<int>> adjacentIndexList;
  // [0][k]: the other two points of k's horizontal line; [1][k]: of its vertical line.
  std::vector<std::vector<std::array<int, 2>>> lineIndexLtLt;

  // Fills both tables from the board topology; expects lineIndexLtLt to hold two empty lists.
  void FillIndexTables();

  bool IsEmpty(int pBi) const { return BlockColorAt(pBi) == 0; }

  bool Is_AdjacentEmpty(int pBi) const;
  bool Is_TwoEqualPBc(int pBi, byte pBc) const;
  bool IsNotEmpty_AdjacentEmpty(int pBi) const;
  bool IsNotEmpty_TwoEqualBc(int pBi) const;
  bool IsNotEmpty_AdjacentEmptyPTbi(int pBi, int pTbi) const;

 protected:
  // Point q holds a stone of colour pBc (never true for an empty point or pBc 0).
  bool Holds(int q, byte pBc) const { return pBc != 0 && BlockColorAt(q) == pBc; }
};

}  // namespace morris
