/*
 * Finds the playable part of a record by applying its actions to the board until one does not fit,
 * then undoing them all, so a new replay starts with an empty board and zero counts. From then on
 * recSeq_ is a cursor into actions_: StepForward applies the action after it and StepBack undoes
 * the one at it. Apply and Undo must stay exact inverses, and neither moves the cursor.
 */
#include "Record/RecordReplay.h"

#include <algorithm>

#include "Play/GameRecord.h"

namespace morris {

namespace {

// A token that ParseRecord found well formed; `me` says who acts.
ReplayAction ToAction(const RecordToken& token, bool me) {
  ReplayAction action;
  action.me = me;
  action.point = ParsePointField(token[2]);
  if (token[1] == "v") {
    action.kind = ActionKind::kMove;
    action.to = ParsePointField(token[3]);
  } else {
    action.kind = token[1] == "p" ? ActionKind::kPlace : ActionKind::kRemove;
  }
  return action;
}

}  // namespace

RecordReplay::RecordReplay(const std::string& record) {
  lineIndexLtLt.resize(2);
  FillIndexTables();
  ParsedRecord parsed = ParseRecord(record);
  // Must come before the loop, which needs meFirst_ and the colours. It relies on ParseRecord
  // giving at least one token with one field, even for an empty record.
  ReadOpening(parsed.tokens.front().front());
  // Plays the game through once to find where it stops fitting the board.
  for (std::size_t i = 0; i < parsed.wellFormedCount; ++i) {
    const RecordToken& token = parsed.tokens[i];
    // The first token's leading field is the opening side, such as "t1", so comparing it with "m"
    // would name the wrong actor.
    ReplayAction action = ToAction(token, i == 0 ? meFirst_ : token[0] == "m");
    if (!Fits(action)) break;
    Apply(action);
    actions_.push_back(action);
  }
  // Newest first, because Undo expects the board as its action left it. After a placement on 3 and
  // a move to 4, undoing the placement first would leave a stone on 3.
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) Undo(*it);
}

void RecordReplay::ReadOpening(const std::string& side) {
  // For example, "t2" means two players with Red beginning: meFirst_ is false, yet me still gets
  // colour 1.
  twoPlayers_ = side == "t1" || side == "t2";
  meFirst_ = side == "m" || side == "t1";
  // Whoever begins has colour 1, except that Blue always has it in a two-player game.
  meBlockColor_ = meFirst_ || twoPlayers_ ? 1 : 2;
}

bool RecordReplay::Fits(const ReplayAction& action) const {
  switch (action.kind) {
    case ActionKind::kPlace:
      // Placed counts stones ever put down, so losing one to a removal does not allow another
      // placement.
      return board_[action.point] == 0 && Placed(action.me) < kStonesPerSide;
    case ActionKind::kMove:
      return board_[action.point] != 0 && board_[action.to] == 0;
    case ActionKind::kRemove:
      // Insisting on the opponent's colour lets Undo restore the stone from the action alone,
      // without storing what was removed.
      return board_[action.point] == ColorOf(!action.me);
  }
  return false;
}

void RecordReplay::Apply(const ReplayAction& action) {
  switch (action.kind) {
    case ActionKind::kPlace:
      board_[action.point] = ColorOf(action.me);
      ++PlacedBy(action.me);
      break;
    case ActionKind::kMove:
      board_[action.to] = board_[action.point];
      board_[action.point] = 0;
      break;
    case ActionKind::kRemove:
      board_[action.point] = 0;
      break;
  }
}

void RecordReplay::Undo(const ReplayAction& action) {
  switch (action.kind) {
    case ActionKind::kPlace:
      board_[action.point] = 0;
      --PlacedBy(action.me);
      break;
    case ActionKind::kMove:
      board_[action.point] = board_[action.to];
      board_[action.to] = 0;
      break;
    case ActionKind::kRemove:
      board_[action.point] = ColorOf(!action.me);
      break;
  }
}

const ReplayAction* RecordReplay::StepForward() {
  if (recSeq_ + 1 >= int(actions_.size())) return nullptr;
  // The pointer handed back points into actions_, so it lasts only until the replay is assigned
  // anew.
  const ReplayAction& action = actions_[++recSeq_];
  Apply(action);
  return &action;
}

const ReplayAction* RecordReplay::StepBack() {
  if (recSeq_ < 0) return nullptr;
  const ReplayAction& action = actions_[recSeq_--];
  Undo(action);
  return &action;
}

const ReplayAction* RecordReplay::LastApplied() const {
  return recSeq_ >= 0 ? &actions_[recSeq_] : nullptr;
}

bool RecordReplay::MeToAct() const {
  if (actions_.empty()) return meFirst_;
  // At the end the index is held at the last action: with 5 actions and recSeq_ 4, min(5, 4) picks
  // action 4.
  return actions_[std::min(recSeq_ + 1, int(actions_.size()) - 1)].me;
}

byte RecordReplay::BlockColorAt(int pBi) const {
  return pBi >= 0 && pBi < kPointCount ? board_[pBi] : 0;
}

int RecordReplay::MarkerPoint() const {
  const ReplayAction* last = LastApplied();
  return last ? last->MarkedPoint() : kNoPoint;
}

}  // namespace morris
