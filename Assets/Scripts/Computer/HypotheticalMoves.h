#pragma once
// Questions asked as if the stone on pFbi had already gone to pTbi, so that the computer can
// judge a step or a hop before making it. Iftt_ asks about the to-point, Iftf_ about the
// from-point, Iftb_ about a given point and Ift_ about the whole board. Every one is false unless
// pFbi holds a stone and pTbi none; none checks the moving colour against pBc.
//
// They read the board after the move unless their comment says "now": where a test reads the
// board as it stands, or leaves lines out, the rules depend on exactly that reading.
#include <span>

#include "Computer/PointPatterns.h"

namespace morris {

class HypotheticalMoves : public PointPatterns {
 public:
  // Tests about the to-point.
  bool Iftt_TwoEqualPBc(int pFbi, int pTbi, byte pBc) const;
  // A neighbour of pTbi left empty would close a mill of pBc now, on a line avoiding pTbi: the
  // stone still on pFbi counts there.
  bool Iftt_AdjacentEmpty__TwoEqualPBc(int pFbi, int pTbi, byte pBc) const;
  bool Iftt_AdjacentEqualPBcExceptPArr(int pFbi, int pTbi, std::span<const int> pArr,
                                       byte pBc) const;
  // A neighbour other than pFbi stands in a mill of pBc through neither move point, with no
  // stone of another colour next to it now.
  bool Iftt_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(int pFbi, int pTbi,
                                                                 byte pBc) const;
  bool Iftt_OneEmptyOneEqualPBc(int pFbi, int pTbi, byte pBc) const;
  // The empty point of such a line has a neighbour of pBc besides the move points.
  bool Iftt_OneEmptyOneEqualPBc__1AdjacentEqualPBc(int pFbi, int pTbi, byte pBc) const;
  bool Iftt_TwoEmpty__TwoEmpty(int pFbi, int pTbi) const;
  // Both partners, left empty, have a neighbour holding pBc now, off the line.
  bool Iftt_TwoEmpty__AdjacentEqualPBc__AdjacentEqualPBc(int pFbi, int pTbi, byte pBc) const;
  bool Iftt_TwoEmpty__OneEmptyOneEqualPBc(int pFbi, int pTbi, byte pBc) const;
  // The partners are empty now, so a line through pFbi never counts.
  bool Iftt_TwoEmptyExceptPFbi__TwoEqualPBc(int pFbi, int pTbi, byte pBc) const;
  bool Iftt_TwoEqualPBc_AdjacentEqualPBc(int pFbi, int pTbi, byte pBc) const;

  // Tests about the from-point.
  bool Iftf_AdjacentEqualPBcExceptPArr(int pFbi, int pTbi, std::span<const int> pArr,
                                       byte pBc) const;
  // Leaving pFbi would open a mill point of pBc there.
  bool Iftf_TwoEqualPBc(int pFbi, int pTbi, byte pBc) const;
  bool Iftf_TwoEqualPBc_AdjacentEqualPBc(int pFbi, int pTbi, byte pBc) const;
  // A stone of the opened line next to pFbi is surrounded by pBc only, off the line.
  bool Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc(int pFbi, int pTbi,
                                                                       byte pBc) const;

  // Tests about a given point; the lines through pTbi are left out where the name says so.
  // Reads pTbi with the moving stone on it and pFbi still holding it.
  bool Iftb_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(int pBi, int pFbi, int pTbi,
                                                                       std::span<const int> pArr,
                                                                       byte pBc) const;
  bool Iftb_AdjacentEqualPBcExceptPArr(int pBi, int pFbi, int pTbi, std::span<const int> pArr,
                                       byte pBc) const;
  bool Iftb_OneEmptyOneEqualPBcExceptPTbi(int pBi, int pFbi, int pTbi, byte pBc) const;
  bool Iftb_TwoEmptyExceptPTbi(int pBi, int pFbi, int pTbi) const;
  // Reads the board as it stands and also leaves out the lines through pFbi.
  bool Iftb_TwoEqualPBcExceptPTbi(int pBi, int pFbi, int pTbi, byte pBc) const;

  // No stone of pBc, where it stands now, has a neighbour left empty by the move; true as well
  // when pBc has no stone.
  bool Ift_AllAnywhereEqualPBc__NoAdjacentEmpty(int pFbi, int pTbi, byte pBc) const;

  // The stone on pBi could step to a neighbour and close a mill there.
  bool IsNotEmpty_AdjacentEmpty__TwoEqualPBc(int pBi) const;

 protected:
  // The move has a stone to move and an empty point to go to.
  bool StoneGoesToEmpty(int pFbi, int pTbi) const { return !IsEmpty(pFbi) && IsEmpty(pTbi); }
  BoardView AfterMove(int pFbi, int pTbi) const { return BoardView::AfterMove(*this, pFbi, pTbi); }
};

}  // namespace morris
