// The computer's placing rules: every empty point is tested and offered at the priority of the
// strongest rule that holds for it; list rules offer the points their pattern names as well.
#include "Computer/Computer.h"

namespace morris {

// tmLt holds the points a list rule named, which may differ from the point under test. Each offer
// adds weight, so a point named at 95 while two different points are tested gains 190.
void Computer::OfferListedPoints(int pPr) {
  for (int point : tmLt) AssignToTempListF(pPr, point, true);
}

// No exclusions are made while placing, so the highest priority reached decides the list and the
// summed weights settle ties. If no other weighted rule holds, a point that completes an own line
// and blocks a human one is listed at 98 and weighs 98 + 97 + 85 = 280, ahead of one that only
// completes a line with 98 + 85 = 183.
void Computer::OfferPlacementRules() {
  const byte own = game.opponentBlockColor;
  const byte human = game.meBlockColor;
  const int placed = game.opponentBlockCount;
  const bool humanBegan = game.meBlockColor == 1;
  tempList = LegalPlacements(game.board, game.OpponentRules());
  for (int x : tempList) {
    if (game.meBlockCount == 9 && IsEmpty_AllAnywhereEqualPBc__NoAdjacentEmpty(x, human)) {
      // With false as the last argument the rule can list the point but does not help it in a tie.
      AssignToTempListF(99, x, false);
    }
    if (IsEmpty_TwoEqualPBc(x, own)) AssignToTempListF(98, x, true);
    if (game.meBlockCount <= 8 && IsEmpty_TwoEqualPBc(x, human)) AssignToTempListF(97, x, true);
    if (humanBegan && placed == 8 && IsEmpty_TwoEqualPBc_AdjacentEqualPBc(x, human)) {
      AssignToTempListF(97, x, true);
    }
    if (placed >= 7 && IsEmpty_EmptyOrEqualPBc__1TwoEqualPBc_TwoEqualPBc(x, human)) {
      AssignToTempListF(96, x, true);
    }
    if (placed >= 5 && IsEmpty_Empty__TwoEqualPBc(x, human)) {
      // The list rules share tmLt, so it is emptied first to keep points of an earlier pattern
      // from being offered at 95.
      tmLt.clear();
      IsEmptySetPLt_AllEmptySetPLt__TwoEqualPBc(x, human, tmLt);
      OfferListedPoints(95);
    }
    if (placed >= 7 && IsEmpty_Empty__TwoEqualPBc(x, own)) AssignToTempListF(95, x, true);
    if (placed == 8 && Is_CloserEqualPBcThanNotEqualPBcForThreeEqualPBc(x, human)) {
      AssignToTempListF(94, x, false);
    }
    // At most one of this test and the next can apply, depending on who began; both offer at 93.
    if (humanBegan && placed >= 6 &&
        IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtMeTurn(x, human)) {
      AssignToTempListF(93, x, false);
    }
    if (!humanBegan && placed >= 6 &&
        IsEmpty_CloserEqualPBcThanNotEqualPBcForThreeEqualPBcAtOpponentTurn(x, human)) {
      AssignToTempListF(93, x, false);
    }
    if (!humanBegan && placed == 8 &&
        IsEmpty_OneEmptyOneEqualPBc_AdjacentEqualPBc_NoAdjacentNotEqualPBc(x, human)) {
      AssignToTempListF(92, x, false);
    }
    if (humanBegan && placed == 8 &&
        IsEmpty_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(x, human)) {
      AssignToTempListF(91, x, false);
    }
    OfferBuildingRules(x);
    // Offers each legal point at least once, so the final list is empty only when no point is
    // legal.
    AssignToTempListF(85, x, false);
    AssignToBiWvDic(85, x);
  }
}

// The rules that answer lines being built up, by the human (with list offers) and by the
// computer, switched by how many stones each side has still to place.
void Computer::OfferBuildingRules(int x) {
  const byte own = game.opponentBlockColor;
  const byte human = game.meBlockColor;
  const int placed = game.opponentBlockCount;
  // The limits tighten down the list: the human may have at most 7 stones at priority 90, 6 at 89
  // and 88, and 5 at 86; the computer's own rules run from 3 stones up to 7, 6, 6 and 5.
  if (game.meBlockCount <= 7 && IsEmpty_OneEmptyOneEqualPBc(x, human)) {
    tmLt.clear();
    IsEmptySetToPLt_OneEmptyOneEqualPBcSet1ToPLt(x, human, tmLt);
    OfferListedPoints(90);
  }
  if (placed >= 3 && placed <= 7 && IsEmpty_OneEmptyOneEqualPBc(x, own)) {
    AssignToTempListF(90, x, true);
  }
  if (game.meBlockCount <= 6 &&
      IsEmpty_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(x, human)) {
    tmLt.clear();
    IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_OneEmptyOneEqualPBcSet1ToPLt(
        x, human, tmLt);
    OfferListedPoints(89);
  }
  if (placed >= 3 && placed <= 6 &&
      IsEmpty_OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(x, own)) {
    AssignToTempListF(89, x, true);
  }
  if (game.meBlockCount <= 6 &&
      IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(x, human)) {
    tmLt.clear();
    IsEmptySetToPLt_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc_TwoEmptySet12ToPLt__1OneEmptyOneEqualPBcSet1ToPLt__2NoOneEmptyOneEqualPBc(
        x, human, tmLt);
    OfferListedPoints(88);
  }
  if (placed >= 3 && placed <= 6 &&
      IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__OneEmptyOneEqualPBc(x, own)) {
    AssignToTempListF(88, x, true);
  }
  if (placed >= 3 && placed <= 5 &&
      IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(x, own)) {
    AssignToTempListF(87, x, false);
  }
  if (game.meBlockCount <= 5 &&
      IsEmpty_TwoEmpty__OneEmptyOneEqualPBc_TwoEmpty__TwoEmpty___OneEmptyOneNotEqualPBc(x, human)) {
    AssignToTempListF(86, x, false);
  }
}

}  // namespace morris
