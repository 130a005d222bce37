// The second opinion on every action the computer takes: judged from the board alone, with a
// reason for each kind of fault.
#include <gtest/gtest.h>

#include "automation/RuleCheck.h"

namespace automation {
namespace {

// One action judged against a board and the state of the side that takes it; the board is as it
// stands before the action.
struct CheckCase {
  const char* board;
  SideRules actor;
  // "p-6" places on 6, "v-9-10" moves from 9 to 10, and "r-21" removes from 21; points run from 0
  // to 23.
  const char* token;
  const char* fault;  // empty when legal
};

constexpr SideRules kPlacing{1, 1, 0, 4};
constexpr SideRules kStepping{1, 2, 0, 9};
constexpr SideRules kHopping{1, 3, 0, 9};
// Differs from kStepping only in the third value, which makes a removal due: "r-21" passes, and
// the otherwise legal "v-9-10" is refused.
constexpr SideRules kRemoving{1, 2, 1, 9};

// Pairs of cases change one thing at a time. Stone 3 may not be taken while 21 stands outside a
// mill, but may once colour 2 has only its mill 3 4 5. Colour 1 has four stones on the first
// board, so its hop fails; with three, on 0 2 8, the hop from 8 to 23 passes.
TEST(RuleCheck, EachFaultHasItsReason) {
  // 1 on 0 1 2 (a mill) and 9; 2 on 3 4 5 (a mill) and 21.
  const char* board = "111222...1...........2..";
  // 1 on 0 1 2 9 (more than three); 2 only in the mill 3 4 5.
  const char* allInMills = "111222...1..............";
  const CheckCase cases[] = {
      {board, kPlacing, "p-6", ""},
      {board, kPlacing, "p-3", "a placement on an occupied point"},
      {board, kPlacing, "p-0", "a placement on an occupied point"},
      {board, {1, 1, 0, 8}, "p-6", ""},
      {board, {1, 1, 0, 9}, "p-6", "a placement after placing ended"},
      {board, kStepping, "p-6", "a placement after placing ended"},
      {board, kStepping, "v-9-10", ""},
      {board, kStepping, "v-9-11", "a step to a point that is not a neighbour"},
      {board, kStepping, "v-9-23", "a step to a point that is not a neighbour"},
      {board, kStepping, "v-3-6", "a move of no own stone"},
      {board, kStepping, "v-6-7", "a move of no own stone"},
      {board, kStepping, "v-9-21", "a move onto an occupied point"},
      {board, kPlacing, "v-9-10", "a move while placing"},
      {board, kHopping, "v-9-23", "a hop with more than three stones"},
      {"1.1.....1...............", kHopping, "v-8-23", ""},
      {"1.1.....1...............", kHopping, "v-8-2", "a move onto an occupied point"},
      {board, kRemoving, "r-21", ""},
      {board, {2, 2, 1, 9}, "r-9", ""},
      {board, kRemoving, "r-3", "a removal from a mill while a stone outside mills was left"},
      {allInMills, kRemoving, "r-3", ""},
      {board, kRemoving, "r-9", "a removal of no opposing stone"},
      {board, kRemoving, "r-6", "a removal of no opposing stone"},
      {board, kStepping, "r-21", "a removal without a mill"},
      {board, kRemoving, "v-9-10", "an action while a removal was due"},
      {board, {1, 1, 1, 4}, "p-6", "an action while a removal was due"},
      {board, kPlacing, "p-x", "a token that is not well formed: p-x"},
      {board, kPlacing, "q-6", "a token that is not well formed: q-6"},
      {board, kPlacing, "p-24", "a token that is not well formed: p-24"},
  };
  for (const auto& c : cases) {
    // The full reason is compared, so rewording a fault means changing this table as well.
    EXPECT_EQ(CheckAction(c.board, c.actor, c.token), c.fault) << c.board << " " << c.token;
  }
}

}  // namespace
}  // namespace automation
