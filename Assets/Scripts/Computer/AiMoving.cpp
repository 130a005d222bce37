// The computer's stepping and hopping rules: every legal move is tested as if it were made,
// offered at the priority of the strongest rule that holds, or excluded up to a level.
#include "Computer/Computer.h"

namespace morris {

// Runs the rules for each legal step in falling priority, so an exclusion is recorded before the
// weaker offers it has to refuse. A step excluded at 97, for instance, can be listed at 99 or 98
// but is refused from 95 down to 88.
void Computer::OfferSteppingRules() {
  const byte own = game.opponentBlockColor;
  const byte human = game.meBlockColor;
  const bool humanSteps = game.meStep == 2;
  const bool humanHops = game.meStep == 3;
  // When the computer itself can close a mill by a step, some cautious exclusions are dropped.
  const bool ownStepMill = Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(own);
  // False when the human neither steps nor hops.
  const bool humanMillNext = humanSteps ? Is_AnywhereEmpty_TwoEqualPBc_AdjacentEqualPBc(human)
                                        : humanHops && Is_AnywhereEmpty_TwoEqualPBc(human);
  const SideRules computer = game.OpponentRules();
  tempList = MovableStones(game.board, computer);
  for (int f : tempList) {
    for (int t : LegalTargets(game.board, computer, f)) {
      const MoveKey key(f, t);
      // Leaving the human without a step outranks even closing a mill at 98.
      if (humanSteps && Ift_AllAnywhereEqualPBc__NoAdjacentEmpty(f, t, human)) {
        AssignToTempListF_T2(99, f, t);
      }
      if (Iftt_TwoEqualPBc(f, t, own)) AssignToTempListF_T2(98, f, t);
      // Leaving f would open a human line that a stone beside f can close, at once or after
      // another stone has moved up.
      if (humanSteps &&
          (Iftf_TwoEqualPBc_AdjacentEqualPBc(f, t, human) ||
           Iftf_TwoEqualPBc__Close1AdjacentEqualPBc__NoAdjacentNotEqualPBc(f, t, human))) {
        AddToEcFtbiPrDic(97, key);
      }
      // A hopping human can reach f from anywhere, so no neighbouring stone is required.
      if (humanHops && Iftf_TwoEqualPBc(f, t, human)) AddToEcFtbiPrDic(97, key);
      if (humanSteps && !ownStepMill &&
          Is_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(f, human)) {
        AddToEcFtbiPrDic(96, key);
      }
      // Here t is the gap in a human line, so stepping there blocks it; against a stepping human
      // there must also be a human stone beside t.
      if ((humanSteps && Iftt_TwoEqualPBc_AdjacentEqualPBc(f, t, human)) ||
          (humanHops && Iftt_TwoEqualPBc(f, t, human))) {
        AssignToTempListF_T2(95, f, t);
      }
      if (humanSteps && !ownStepMill &&
          Iftf_AdjacentEmpty__TwoEqualPBcAndCloserEqualPBcThanNotEqualPBc(f, t, human)) {
        AddToEcFtbiPrDic(94, key);
      }
      // S7: leaving one of the computer's own mills with no human stone next to the gap.
      if (IsNotEmpty_TwoEqualBc(f) && !Is_AdjacentEqualPBc(f, human)) {
        // Opening the mill leaves the human a free turn, so when the human can close a mill next
        // the step is excluded at 93 instead of offered.
        if (humanMillNext) {
          AddToEcFtbiPrDic(93, key);
        } else {
          AssignToTempListF_T2(93, f, t);
        }
      }
      if (Iftt_AdjacentEqualPBc__TwoEqualPBc__NoAdjacentNotEqualPBc(f, t, human)) {
        AssignToTempListF_T2(92, f, t);
      }
      if (Iftt_OneEmptyOneEqualPBc__1AdjacentEqualPBc(f, t, own)) AssignToTempListF_T2(91, f, t);
      if (Iftt_AdjacentEmpty__TwoEqualPBc(f, t, own)) AssignToTempListF_T2(91, f, t);
      if (Iftt_TwoEmptyExceptPFbi__TwoEqualPBc(f, t, own)) AssignToTempListF_T2(90, f, t);
      if (Iftt_TwoEmpty__AdjacentEqualPBc__AdjacentEqualPBc(f, t, own))
        AssignToTempListF_T2(89, f, t);
      // A step without an exclusion gets at least this offer. Exclusions here lie between 93 and
      // 97, so an excluded step is refused, which may leave the list empty for
      // FinalMoveCandidates.
      AssignToTempListF_T2(88, f, t);
      AssignToFtbiWvDic(88, key);
    }
  }
}

// Works in falling priority like the stepping rules, but an exclusion falls on the stone f and so
// covers its hops to other targets.
void Computer::OfferHoppingRules(const std::vector<int>& emptyPoints) {
  const byte own = game.opponentBlockColor;
  const byte human = game.meBlockColor;
  const bool humanSteps = game.meStep == 2;
  const bool humanHops = game.meStep == 3;
  tempList = MovableStones(game.board, game.OpponentRules());
  for (int f : tempList) {
    for (int t : emptyPoints) {
      // Offered above the 98 of the exclusion below, so a stone that blocks a human line may still
      // leave it to close a mill.
      if (Iftt_TwoEqualPBc(f, t, own)) AssignToTempListF_T3(99, f, t);
      if ((humanSteps && Iftf_TwoEqualPBc_AdjacentEqualPBc(f, t, human)) ||
          (humanHops && Is_TwoEqualPBc(f, human))) {
        AddToEcBiPrDic(98, f);
      }
      if ((humanSteps && Iftt_TwoEqualPBc_AdjacentEqualPBc(f, t, human)) ||
          (humanHops && Iftt_TwoEqualPBc(f, t, human))) {
        AssignToTempListF_T3(97, f, t);
      }
      if (Iftt_OneEmptyOneEqualPBc(f, t, own)) AssignToTempListF_T3(96, f, t);
      if (humanHops && Iftt_OneEmptyOneEqualPBc(f, t, human)) AssignToTempListF_T3(95, f, t);
      if (Iftt_TwoEmpty__OneEmptyOneEqualPBc(f, t, own)) AssignToTempListF_T3(94, f, t);
      if (Iftt_TwoEmpty__TwoEmpty(f, t)) AssignToTempListF_T3(93, f, t);
      AssignToTempListF_T3(91, f, t);
      AssignToFtbiWvDic(91, MoveKey(f, t));
    }
  }
}

}  // namespace morris
