#pragma once
// Questions about one point on the current board: what its neighbours hold, and the patterns of
// the pair of partners on each of its lines, followed up to three steps out. An Is_ or Get_
// question never looks at the point itself. The names spell the pattern and are kept exactly as
// the computer opponent's rules call them.
#include <span>
#include <vector>

#include "Computer/BoardView.h"
#include "Rules/BoardReader.h"

namespace morris {

class PointPatterns : public BoardReader {
 public:
  // Neighbour tests; a neighbour that pArr lists is left out.
  bool Is_AdjacentEmpty(int pBi) const;
  bool Is_AdjacentEqualPBc(int pBi, byte pBc) const;
  bool Is_AdjacentEqualPBcExceptPArr(int pBi, std::span<const int> pArr, byte pBc) const;
  bool Is_AdjacentNotEqualPBcExceptPArr(int pBi, std::span<const int> pArr, byte pBc) const;
  // Some neighbour holds pBc and none holds another colour.
  bool Is_AdjacentEqualPBcExceptPArr_NoAdjacentNotEqualPBcExceptPArr(int pBi,
                                                                     std::span<const int> pArr,
                                                                     byte pBc) const;
  // At least one neighbour is left, and every one left holds pBc.
  bool Is_AllAdjacentEqualPBcExceptPArr(int pBi, std::span<const int> pArr, byte pBc) const;
  // A neighbour stands in a mill of pBc that does not use pBi, and no other neighbour of it
  // holds another colour. The two names answer alike.
  bool Is_AdjacentEqualPBc__TwoEqualPBc__NoNotEqualPBc(int pBi, byte pBc) const;
  bool Is_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(int pBi, byte pBc) const;

  // Line tests; a line whose partners include pTbi is left out.
  bool Is_TwoEqualPBc(int pBi, byte pBc) const;
  // A stone of pBc stepping in from off that line would close the mill.
  bool Is_TwoEqualPBc_AdjacentEqualPBc(int pBi, byte pBc) const;
  bool Is_OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool Is_OneEmptyOneEqualPBcExceptPTbi(int pBi, int pTbi, byte pBc) const;
  bool Is_OneEmptyOneNotEqualPBcExceptPTbi(int pBi, int pTbi, byte pBc) const;
  bool Is_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc(int pBi, byte pBc) const;
  // One line is one empty one equal, the other two empty with a partner whose other line is one
  // empty one equal.
  bool Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool Is_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  // As above for the pair pArr[0], pArr[1] instead of a line of pBi.
  bool Is_TwoEmptyInPArr__OneEmptyOneEqualPBc(int pBi, std::span<const int> pArr, byte pBc) const;
  bool Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool Is_TwoEmpty__TwoEmpty___OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool Is_TwoEmptyInPArr__TwoEmpty___OneEmptyOneNotEqualPBc(int pBi, std::span<const int> pArr,
                                                            byte pBc) const;
  // The horizontal line takes the first pattern and the vertical line the second, never the
  // other way round.
  bool Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(int pBi,
                                                                                    byte pBc) const;

  // List forms: append to the caller's pLt, skipping points it holds already.
  void Is_OneEmptyOneEqualPBcSet1ToPLt(int pBi, byte pBc, std::vector<int>& pLt) const;
  void Is_OneEmptyOneEqualPBcExceptPTbiSet1ToPLt(int pBi, int pTbi, byte pBc,
                                                 std::vector<int>& pLt) const;
  // Per line: its two empty partners, then the pattern points they lead to.
  void
  Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt(
      int pBi, byte pBc, std::vector<int>& pLt) const;
  // The same for line 0 and then line 1, stopping at the first line that fails.
  void
  Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc(
      int pBi, byte pBc, std::vector<int>& pLt) const;

  // Counts and new lists.
  int Get_AnywhereEqualPBcCount(byte pBc) const;
  std::vector<int> Get_AdjacentEmptyIndexList(int pBi) const;
  std::vector<int> Get_AnywhereEmptyIndexList() const;

 protected:
  BoardView Now() const { return BoardView::Now(*this); }

  // The neighbour and line tests on any view of the board, shared with the moved-board tests.
  bool SomeNeighbourHolds(const BoardView& board, int p, std::span<const int> except, byte c) const;
  bool SomeNeighbourHoldsOther(const BoardView& board, int p, std::span<const int> except,
                               byte c) const;
  bool NeighboursHoldOnly(const BoardView& board, int p, std::span<const int> except, byte c) const;
  bool SomeLineOneEmptyOneEqual(const BoardView& board, int p, int skip, byte c) const;
  // Some stone of colour c, where it stands now, has a neighbour that is empty on `after`.
  bool SomeStoneCanStep(byte c, const BoardView& after) const;

  // Both points of xy are empty on `board`, and `test` passes for one of them.
  template <class Test>
  static bool TwoEmptyEither(const BoardView& board, std::span<const int> xy, Test test) {
    return board.IsEmpty(xy[0]) && board.IsEmpty(xy[1]) && (test(xy[0]) || test(xy[1]));
  }

 private:
  void AppendEmptyOfOneEmptyOneEqual(const PointPair& xy, byte c, std::vector<int>& pLt) const;
  int AppendTwoEmptyPair(int p, const PointPair& xy, byte c, std::vector<int>& pLt) const;
};

}  // namespace morris
