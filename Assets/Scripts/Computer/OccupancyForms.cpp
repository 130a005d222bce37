/*
 * Asks whether a point of the present board fits a line or neighbour pattern, in general only
 * after the point has passed a test of its own: it holds a stone, or it is empty. Many methods are
 * just that guard in front of a PointPatterns question, and the stone forms hand on the colour
 * found on the point. The rest work out their pattern here, and the sealed-line tests and lists
 * share IsSealedLine. The board is only read; the list forms write to nothing but the caller's
 * pLt.
 */
#include "Computer/OccupancyForms.h"

namespace morris {

bool OccupancyForms::IsNotEmpty_TwoEqualBc_AdjacentEqualBc(int pBi) const {
  // The guard comes first because an empty point has no stone colour to ask about; without it the
  // pattern would be looked for with the value that marks an empty point.
  return !IsEmpty(pBi) && Is_TwoEqualPBc_AdjacentEqualPBc(pBi, ColorAt(pBi));
}

bool OccupancyForms::IsNotEmpty_OneEmptyOneEqualBc(int pBi) const {
  return !IsEmpty(pBi) && Is_OneEmptyOneEqualPBc(pBi, ColorAt(pBi));
}

bool OccupancyForms::IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc(int pBi) const {
  return !IsEmpty(pBi) && Is_TwoEmpty__OneEmptyOneEqualPBc(pBi, ColorAt(pBi));
}

bool OccupancyForms::IsNotEmpty_TwoEmpty__TwoEmpty___OneEmptyOneEqualBc(int pBi) const {
  return !IsEmpty(pBi) && Is_TwoEmpty__TwoEmpty___OneEmptyOneEqualPBc(pBi, ColorAt(pBi));
}

bool OccupancyForms::IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc_TwoEmpty__OneEmptyOneEqualBc(
    int pBi) const {
  return !IsEmpty(pBi) &&
         Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(pBi, ColorAt(pBi));
}

bool OccupancyForms::IsNotEmpty_AdjacentEqualBc__TwoEqualBc__NoNotEqualBc(int pBi) const {
  return !IsEmpty(pBi) && Is_AdjacentEqualPBc__TwoEqualPBc__NoNotEqualPBc(pBi, ColorAt(pBi));
}

bool OccupancyForms::IsNotEmpty_OneEmptyOneEqualPBc__1AdjacentEqualPBc(int pBi) const {
  const byte color = ColorAt(pBi);
  // Colour 0 marks an empty point.
  if (color == 0) return false;
  const BoardView now = Now();
  return AnyLine(pBi, {}, [&](const PointPair& xy) {
    const int empty = now.EmptyOfOneEmptyOneEqual(xy, color);
    // The two points already in the line are left out: a stone stepping over from either would
    // fill one gap and open another, so only a third stone can complete the line.
    return empty != kNoPoint &&
           Is_AdjacentEqualPBcExceptPArr(empty, std::array{pBi, OtherOf(xy, empty)}, color);
  });
}

bool OccupancyForms::IsNotEmpty_AdjacentNotEqualBc__TwoNotEqualBc(int pBi) const {
  const byte color = ColorAt(pBi);
  if (color == 0) return false;
  const BoardView now = Now();
  return AnyNeighbour(pBi, {}, [&](int a) {
    // Both tests are on the same neighbour: it holds another colour, and one of its lines that
    // avoids pBi has both partners of another colour too.
    return now.HoldsOther(a, color) && AnyLine(a, {pBi}, [&](const PointPair& xy) {
             return now.HoldsOther(xy[0], color) && now.HoldsOther(xy[1], color);
           });
  });
}

bool OccupancyForms::IsEmpty_TwoEqualPBc(int pBi, byte pBc) const {
  return IsEmpty(pBi) && Is_TwoEqualPBc(pBi, pBc);
}

bool OccupancyForms::IsEmpty_TwoEqualPBc_AdjacentEqualPBc(int pBi, byte pBc) const {
  return IsEmpty(pBi) && Is_TwoEqualPBc_AdjacentEqualPBc(pBi, pBc);
}

bool OccupancyForms::IsEmpty_OneEmptyOneEqualPBc(int pBi, byte pBc) const {
  return IsEmpty(pBi) && Is_OneEmptyOneEqualPBc(pBi, pBc);
}

bool OccupancyForms::IsEmpty_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc(
    int pBi, byte pBc) const {
  return IsEmpty(pBi) && Is_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc(pBi, pBc);
}

bool OccupancyForms::IsEmpty_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(int pBi,
                                                                               byte pBc) const {
  return IsEmpty(pBi) && Is_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(pBi, pBc);
}

bool OccupancyForms::IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(
    int pBi, byte pBc) const {
  return IsEmpty(pBi) && Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(pBi, pBc);
}

bool OccupancyForms::
    IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(
        int pBi, byte pBc) const {
  return IsEmpty(pBi) &&
         Is_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(pBi, pBc);
}

bool OccupancyForms::IsEmpty_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(int pBi,
                                                                                  byte pBc) const {
  return IsEmpty(pBi) && Is_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(pBi, pBc);
}

void OccupancyForms::IsEmptySetToPLt_OneEmptyOneEqualPBcSet1ToPLt(int pBi, byte pBc,
                                                                  std::vector<int>& pLt) const {
  if (!IsEmpty(pBi)) return;
  Is_OneEmptyOneEqualPBcSet1ToPLt(pBi, pBc, pLt);
  // pBi goes in after the pattern points, and goes in even when the pattern gave none. If pLt held
  // it already, it keeps its earlier place.
  AppendNew(pLt, pBi);
}

void OccupancyForms::
    IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt(
        int pBi, byte pBc, std::vector<int>& pLt) const {
  if (!IsEmpty(pBi)) return;
  Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt(
      pBi, pBc, pLt);
  AppendNew(pLt, pBi);
}

void OccupancyForms::
    IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc(
        int pBi, byte pBc, std::vector<int>& pLt) const {
  if (!IsEmpty(pBi)) return;
  Is_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc(
      pBi, pBc, pLt);
  AppendNew(pLt, pBi);
}

bool OccupancyForms::IsEmpty_Empty__TwoEqualPBc(int pBi, byte pBc) const {
  return IsEmpty(pBi) &&
         AnyLine(pBi, {}, [&](const PointPair& xy) { return IsSealedLine(pBi, xy, pBc); });
}

// Both conditions must hold for the same line. The neighbours of pBi off that line must exist and
// hold pBc, so a single empty one rules the line out. IsSealedLine is false for a full pair, which
// is why TwoEqual is asked separately.
bool OccupancyForms::IsEmpty_EmptyOrEqualPBc__1TwoEqualPBc_TwoEqualPBc(int pBi, byte pBc) const {
  const BoardView now = Now();
  return IsEmpty(pBi) && AnyLine(pBi, {}, [&](const PointPair& xy) {
           return Is_AllAdjacentEqualPBcExceptPArr(pBi, xy, pBc) &&
                  (IsSealedLine(pBi, xy, pBc) || now.TwoEqual(xy, pBc));
         });
}

// Both lines are looked at, so the result can hold partners from each. A sealed line gives one
// point when its other partner holds pBc and two when both partners are empty.
void OccupancyForms::Is_EmptySetPLt__TwoEqualPBc(int pBi, byte pBc, std::vector<int>& pLt) const {
  for (int line : {0, 1}) {
    const PointPair& xy = Partners(pBi, line);
    if (!IsSealedLine(pBi, xy, pBc)) continue;
    for (int q : xy) {
      if (IsEmpty(q)) AppendNew(pLt, q);
    }
  }
}

void OccupancyForms::IsEmptySetPLt_AllEmptySetPLt__TwoEqualPBc(int pBi, byte pBc,
                                                               std::vector<int>& pLt) const {
  if (!IsEmpty(pBi)) return;
  Is_EmptySetPLt__TwoEqualPBc(pBi, pBc, pLt);
  AppendNew(pLt, pBi);
}

// Stones are taken from the board as it stands and empty points from the board with pBi filled.
// The added stone is therefore not asked whether it could step itself, and the answer is true when
// pBc has no stone.
bool OccupancyForms::IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(int pBi, byte pBc) const {
  return IsEmpty(pBi) && !SomeStoneCanStep(pBc, BoardView::WithStone(*this, pBi, pBc));
}

// An empty partner counts as closed to other colours when its neighbours, apart from the two other
// points of the line, hold c. With x empty and y holding c, only the neighbours of x matter; with
// both empty, each end has to pass.
bool OccupancyForms::IsSealedLine(int p, const PointPair& xy, byte c) const {
  const auto [x, y] = xy;
  const auto onlyColorAround = [&](int end, int other) {
    return Is_AllAdjacentEqualPBcExceptPArr(end, std::array{p, other}, c);
  };
  const BoardView now = Now();
  if (now.TwoEmpty(xy)) return onlyColorAround(x, y) && onlyColorAround(y, x);
  // Two empty partners were dealt with above, so from here at most one is empty and the other must
  // hold c.
  if (now.IsEmpty(x)) return now.Holds(y, c) && onlyColorAround(x, y);
  if (now.IsEmpty(y)) return now.Holds(x, c) && onlyColorAround(y, x);
  // Both partners hold stones, so nothing is left to fill, even if both are c.
  return false;
}

}  // namespace morris
