#pragma once
// The point-pattern questions asked about a point that must hold a stone (IsNotEmpty_, with the
// colour of that stone for Bc) or must be empty (IsEmpty_), and the sealed-line tests: whether a
// line of an empty point is one that colour pBc alone can fill.
#include <vector>

#include "Computer/HypotheticalMoves.h"

namespace morris {

class OccupancyForms : public HypotheticalMoves {
 public:
  // Stone forms: false on an empty point.
  bool IsNotEmpty_TwoEqualBc_AdjacentEqualBc(int pBi) const;
  bool IsNotEmpty_OneEmptyOneEqualBc(int pBi) const;
  bool IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc(int pBi) const;
  bool IsNotEmpty_TwoEmpty__TwoEmpty___OneEmptyOneEqualBc(int pBi) const;
  bool IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc_TwoEmpty__OneEmptyOneEqualBc(int pBi) const;
  bool IsNotEmpty_AdjacentEqualBc__TwoEqualBc__NoNotEqualBc(int pBi) const;
  // Another stone of the colour could step into the empty point of a line of two.
  bool IsNotEmpty_OneEmptyOneEqualPBc__1AdjacentEqualPBc(int pBi) const;
  // A neighbour of another colour stands in a mill of its own off the shared line.
  bool IsNotEmpty_AdjacentNotEqualBc__TwoNotEqualBc(int pBi) const;

  // Empty-point forms: false on an occupied point.
  bool IsEmpty_TwoEqualPBc(int pBi, byte pBc) const;
  bool IsEmpty_TwoEqualPBc_AdjacentEqualPBc(int pBi, byte pBc) const;
  bool IsEmpty_OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool IsEmpty_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc(int pBi, byte pBc) const;
  bool IsEmpty_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi, byte pBc) const;
  bool IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(
      int pBi, byte pBc) const;
  bool IsEmpty_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(int pBi, byte pBc) const;

  // Empty-point list forms: on an empty point, the list form, then pBi itself.
  void IsEmptySetToPLt_OneEmptyOneEqualPBcSet1ToPLt(int pBi, byte pBc, std::vector<int>& pLt) const;
  void
  IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt(
      int pBi, byte pBc, std::vector<int>& pLt) const;
  void
  IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc(
      int pBi, byte pBc, std::vector<int>& pLt) const;

  // Sealed lines: no stone of another colour, not two of pBc, and every empty partner has
  // neighbours off the line, all of them holding pBc.
  bool IsEmpty_Empty__TwoEqualPBc(int pBi, byte pBc) const;
  // Every neighbour off some line holds pBc, and that line is sealed or already two equal.
  bool IsEmpty_EmptyOrEqualPBc__1TwoEqualPBc_TwoEqualPBc(int pBi, byte pBc) const;
  // Appends the empty partners of each sealed line; pBi itself is not looked at.
  void Is_EmptySetPLt__TwoEqualPBc(int pBi, byte pBc, std::vector<int>& pLt) const;
  void IsEmptySetPLt_AllEmptySetPLt__TwoEqualPBc(int pBi, byte pBc, std::vector<int>& pLt) const;
  // A stone on pBi would leave no stone of pBc an empty neighbour.
  bool IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(int pBi, byte pBc) const;

 private:
  bool IsSealedLine(int p, const PointPair& xy, byte c) const;
};

}  // namespace morris
