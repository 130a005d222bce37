#pragma once
// One action of the side to act: a stone placed on a point, moved from one point to another (a
// step or a hop), or an opposing stone removed.
#include "Rules/BoardTopology.h"

namespace morris {

enum class ActionKind { kPlace, kMove, kRemove };

struct Action {
  ActionKind kind = ActionKind::kPlace;
  int point = kNoPoint;  // where a stone is placed or removed, or where a move starts
  int to = kNoPoint;     // where a move ends

  static Action Place(int point) { return {ActionKind::kPlace, point, kNoPoint}; }
  static Action Move(int from, int to) { return {ActionKind::kMove, from, to}; }
  static Action Remove(int point) { return {ActionKind::kRemove, point, kNoPoint}; }

  bool operator==(const Action&) const = default;
};

}  // namespace morris
