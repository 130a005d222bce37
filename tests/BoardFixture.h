#pragma once
// A board of stones written as 24 characters, point 0 first: '.' empty, '1' or '2' a colour.
// Answers every board question without a play screen; a read off the board throws.
#include <array>
#include <string>

#include "Computer/BoardQuestions.h"
#include "Rules/BoardText.h"
#include "Rules/BoardTopology.h"

namespace morris {

class BoardFixture : public BoardQuestions {
 public:
  explicit BoardFixture(const std::string& board) {
    lineIndexLtLt.resize(2);
    FillIndexTables();
    Set(board);
  }
  void Set(const std::string& board) { board_ = BoardFromText(board); }
  byte BlockColorAt(int pBi) const override { return board_.colors.at(std::size_t(pBi)); }

 private:
  Board board_;
};

}  // namespace morris
