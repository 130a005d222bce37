#pragma once
// An independent check of one action against the rules, from the board before it: a placement
// on an empty point while placing, a step to an empty neighbour, a hop only with three stones,
// a removal of an opposing stone that stands in no mill unless all of them do.
#include <string>

namespace automation {

struct SideRules {
  int color = 0;
  int step = 0;
  int removeStep = 0;
  int placed = 0;
};

// Empty when the action is legal, else what is wrong. `token` is a record token of the acting
// side ("p-N", "v-F-T" or "r-N" after the side letter), `board` 24 characters '.', '1', '2'.
std::string CheckAction(const std::string& board, const SideRules& actor, const std::string& token);

}  // namespace automation
