// The computer's removing rules: which human stone to take after it closed a mill.
#include "Computer/Computer.h"

namespace morris {

void Computer::OfferRemovalOutsideMillsRules() {
  const byte human = game.meBlockColor;
  const bool humanPlacing = game.meStep == 1;
  // Removal step 1: the rules leave the human stones that stand in no mill.
  tempList = LegalRemovals(game.board, game.OpponentRules());
  for (int x : tempList) {
    if (IsNotEmpty_AdjacentEqualBc__TwoEqualBc__NoNotEqualBc(x)) AddToEcBiPrDic(99, x);
    if (humanPlacing && game.meBlockCount <= 8 && IsNotEmpty_OneEmptyOneEqualBc(x)) {
      AssignToTempListF(98, x, false);
    }
    if (humanPlacing && game.meBlockCount <= 7) {
      if (IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc_TwoEmpty__OneEmptyOneEqualBc(x)) {
        AssignToTempListF(96, x, true);
      }
      if (IsNotEmpty_TwoEmpty__TwoEmpty___OneEmptyOneEqualBc(x)) AssignToTempListF(95, x, true);
      if (IsNotEmpty_TwoEmpty__OneEmptyOneEqualBc(x)) AssignToTempListF(95, x, true);
    }
    if (IsNotEmpty_AdjacentEmpty__TwoEqualPBc(x)) AssignToTempListF(94, x, false);
    if (IsNotEmpty_OneEmptyOneEqualPBc__1AdjacentEqualPBc(x)) AssignToTempListF(94, x, false);
    if (game.meStep == 2 && Get_AnywhereEqualPBcCount(human) == 4 &&
        IsNotEmpty_OneEmptyOneEqualBc(x)) {
      AssignToTempListF(94, x, false);
    }
    if (game.opponentBlockCount >= 7 && IsNotEmpty_AdjacentNotEqualBc__TwoNotEqualBc(x)) {
      AssignToTempListF(93, x, false);
    }
    AssignToTempListF(91, x, false);
    AssignToBiWvDic(91, x);
  }
}

void Computer::OfferRemovalFromMillsRules() {
  // Removal step 2: every human stone stands in a mill, and the rules leave them all.
  tempList = LegalRemovals(game.board, game.OpponentRules());
  for (int x : tempList) {
    if (IsNotEmpty_TwoEqualBc_AdjacentEqualBc(x)) AddToEcBiPrDic(99, x);
    AssignToTempListF(1, x, false);
    AssignToBiWvDic(98, x);
  }
}

}  // namespace morris
