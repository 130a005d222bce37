/*
 * Pins down how AiBookkeeping gathers candidate points and moves from offers, exclusion levels and
 * weights, and how the Final... methods choose among them. Each test feeds a fresh object by hand,
 * without a board, and then reads its lists or final candidates. The last test covers OrderedMap,
 * whose entry order is checked on its own.
 */
#include <gtest/gtest.h>

#include "Computer/AiBookkeeping.h"

namespace morris {
namespace {

TEST(AiBookkeeping, AHigherPriorityReplacesTheListALowerOneChangesNothing) {
  AiBookkeeping b;
  b.AssignToTempListF(97, 4, false);
  b.AssignToTempListF(98, 9, false);
  b.AssignToTempListF(97, 5, false);
  b.AssignToTempListF(98, 9, false);  // listed once
  EXPECT_EQ(b.tempListF, std::vector<int>{9});
  EXPECT_EQ(b.iPr, 98);
}

TEST(AiBookkeeping, ExclusionRefusesUpToItsLevelAndARefusedOfferStillWeighs) {
  AiBookkeeping b;
  b.AddToEcBiPrDic(95, 3);
  b.AddToEcBiPrDic(90, 3);  // levels only rise
  // An offer equal to the exclusion level is refused, and 95 still holds after the later 90.
  // Passing true records the weight all the same, and 96 then gets through.
  b.AssignToTempListF(95, 3, true);
  EXPECT_TRUE(b.tempListF.empty());
  EXPECT_EQ(*b.biWvDic.Find(3), 95);
  b.AssignToTempListF(96, 3, false);
  EXPECT_EQ(b.tempListF, std::vector<int>{3});
}

TEST(AiBookkeeping, WeightFilterKeepsTheHeaviest) {
  AiBookkeeping b;
  // Passing true also puts the priority into the weight, so point 2 starts at 98 and ends at 98 +
  // 85.
  b.AssignToTempListF(98, 2, true);
  b.AssignToTempListF(98, 7, true);
  b.AssignToBiWvDic(85, 2);
  b.AssignToBiWvDic(172, 7);
  EXPECT_EQ(b.FinalPointCandidates(), std::vector<int>{7});  // 183 against 270
}

TEST(AiBookkeeping, WithEveryOfferRefusedTheLowestLevelStandsIn) {
  AiBookkeeping b;
  b.AddToEcBiPrDic(99, 4);
  b.AddToEcBiPrDic(99, 9);
  b.AddToEcBiPrDic(98, 11);
  for (int p : {4, 9, 11}) {
    // 91 is below each point's level of 99, 99 or 98, so no offer is listed. The weights are
    // equal, which leaves the level to decide for 11.
    b.AssignToTempListF(91, p, false);
    b.AssignToBiWvDic(91, p);
  }
  EXPECT_EQ(b.FinalPointCandidates(), std::vector<int>{11});
}

TEST(AiBookkeeping, MoveKeysNameFromThenTo) {
  EXPECT_EQ(AiBookkeeping::MoveKey(10, 3), "10_3");
  EXPECT_EQ(AiBookkeeping::SplitMoveKey("10_3"), (std::pair<int, int>{10, 3}));
  AiBookkeeping b;
  // Exclusion of a move has a direction: "3_10" is refused below while "10_3" is still listed.
  b.AddToEcFtbiPrDic(97, "3_10");
  b.AssignToTempListF_T2(97, 3, 10);  // refused by the key's own level
  b.AssignToTempListF_T2(97, 10, 3);
  EXPECT_EQ(b.tempListF_T, std::vector<MoveKey>{"10_3"});
}

TEST(AiBookkeeping, StepFallbackListsTheKeysOfTheLowestLevel) {
  AiBookkeeping b;
  b.AddToEcFtbiPrDic(97, "1_2");
  b.AddToEcFtbiPrDic(94, "4_5");
  b.AddToEcFtbiPrDic(97, "6_7");
  // The keys get equal weights and no offers, so the list is empty and level 94 beats the two at
  // 97.
  for (const char* key : {"1_2", "4_5", "6_7"}) b.AssignToFtbiWvDic(88, key);
  EXPECT_EQ(b.FinalMoveCandidates(), std::vector<MoveKey>{"4_5"});
}

TEST(AiBookkeeping, HopFallbackListsEveryHopOfTheExcludedStones) {
  AiBookkeeping b;
  b.AddToEcBiPrDic(98, 0);
  b.AddToEcBiPrDic(98, 5);
  const std::vector<int> empty{1, 2};
  for (int f : {0, 5}) {
    for (int t : empty) {
      // Both stones are excluded at 98, so all four hops offered at 91 are refused. With levels
      // and weights equal, the fallback returns every one of them.
      b.AssignToTempListF_T3(91, f, t);
      b.AssignToFtbiWvDic(91, AiBookkeeping::MoveKey(f, t));
    }
  }
  EXPECT_EQ(b.FinalHopCandidates(empty), (std::vector<MoveKey>{"0_1", "0_2", "5_1", "5_2"}));
}

TEST(AiBookkeeping, TraceRecordsOffersWeightsAndExclusionsInOrder) {
  AiBookkeeping b;
  std::vector<std::string> trace;
  b.aiTrace = &trace;
  b.AddToEcBiPrDic(99, 1);
  // Refused under level 99, yet its weight is traced because of the true. The next offer passes
  // false and leaves no weight line.
  b.AssignToTempListF(98, 1, true);
  b.AssignToTempListF(90, 2, false);
  EXPECT_EQ(trace, (std::vector<std::string>{"exclude 1 to 99", "refuse 1 at 98", "weight 1 +98",
                                             "offer 2 at 90"}));
}

TEST(OrderedMap, KeysStayInFirstEntryOrderAndClearForgetsThem) {
  OrderedMap<int, int, kPointCount> map;
  map.At(7, 1);
  map.At(2, 4);
  // The second argument only serves a new key, so 7 keeps its 1 and becomes 6.
  map.At(7, 0) += 5;  // already entered: keeps its place and value
  std::vector<std::pair<int, int>> entries(map.begin(), map.end());
  EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{7, 6}, {2, 4}}));
  EXPECT_EQ(map.Find(3), nullptr);
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.Find(7), nullptr);
  // After Clear the key counts as new, so it takes 9 and not its former 4.
  map.At(2, 9);
  entries.assign(map.begin(), map.end());
  EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{2, 9}}));
}

}  // namespace
}  // namespace morris
