#pragma once
// Races between the two colours: how far the nearest stone of a colour stands from a point (1 a
// step, 2 two steps through an empty point, 0 out of reach), whether a colour would reach the
// points of a line first, and whether a colour can close a mill anywhere with its next action.
#include <span>

#include "Computer/OccupancyForms.h"

namespace morris {

class ReachMeasures : public OccupancyForms {
 public:
  // Distances; the first step leaves out pArr[0] and pArr[1], the second looks everywhere.
  int GetDistanceTillEqualPBcExceptPArr(int pBi, std::span<const int> pArr, byte pBc) const;
  // The same on the board after the stone on pFbi went to pTbi; 0 when there is no such move.
  int GetDistanceTillEqualPBcItfbExceptPArr(int pBi, int pFbi, int pTbi, std::span<const int> pArr,
                                            byte pBc) const;

  // Closer tests: on an empty point, pBc wins the race to the partners of one of its lines.
  bool IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtMeTurn(int pBi, byte pBc) const;
  bool IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtOpponentTurn(int pBi, byte pBc) const;
  // The at-my-turn test for colour 1, which always begins, the other for colour 2.
  bool Is_CloserEqualPBcThanNotEqualPBcForThreeEqualPBc(int pBi, byte pBc) const;
  // After the move, an empty neighbour of pFbi lies on a line of two stones of pBc, and pBc is
  // at least as near to it as the other colour.
  bool Iftf_AdjacentEmpty__TwoEqualPBcAndCloserEqualPBcThanNotEqualPBc(int pFbi, int pTbi,
                                                                       byte pBc) const;

  // Reach tests: some empty point closes a mill of pBc by a placement or hop / by a step.
  bool Is_AnywhereEmpty_TwoEqualPBc(byte pBc) const;
  bool Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(byte pBc) const;

 private:
  // At my turn a tie still goes to the colour, unless both colours need as many steps in total.
  enum class Turn { kMe, kOpponent };
  // The distances of a colour and of its rival to one point.
  struct Race {
    int own;
    int rival;
    // Taken at face value, so a rival out of reach counts as nearer.
    bool Ahead(Turn turn) const { return turn == Turn::kMe ? rival >= own : own < rival; }
    bool Wins(Turn turn) const { return own != 0 && (rival == 0 || Ahead(turn)); }
    // When both rivals reach, their total differs from the colour's own.
    bool TotalDiffers(const Race& other) const {
      return rival == 0 || other.rival == 0 || own + other.own != rival + other.rival;
    }
  };

  int DistanceTill(const BoardView& board, int p, const PointPair& skip, byte c) const;
  Race RaceTo(const BoardView& board, int p, const PointPair& skip, byte c) const;
  bool IsCloserOnSomeLine(int p, byte c, Turn turn) const;
  bool WinsRaceToLine(int p, const PointPair& xy, byte c, Turn turn) const;
  bool WinsRaceToTwoEmpty(int p, const PointPair& xy, const Race& atP, byte c, Turn turn) const;
};

}  // namespace morris
