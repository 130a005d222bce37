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

Game RecordOpening(const std::string& side) {
  Game game;
  game.seating.twoPlayersHere = side == "t1" || side == "t2";
  const bool meFirst = side == "m" || side == "t1";
  game.SetBlockColor(meFirst || game.seating.twoPlayersHere ? 1 : 2);
  game.GiveTurn(meFirst);
  return game;
}

RecordReplay::RecordReplay(const std::string& record) {
  lineIndexLtLt.resize(2);
  FillIndexTables();
  ParsedRecord parsed = ParseRecord(record);
  games_.push_back(RecordOpening(parsed.tokens.front().front()));
  for (std::size_t i = 0; i < parsed.wellFormedCount; ++i) {
    const RecordToken& token = parsed.tokens[i];
    const bool meTurn = games_.back().meTurn;
    // The first token's side field opens the game; every later one names the side to act.
    if (i > 0 && (token[0] == "m") != meTurn) break;
    ReplayAction action = ToAction(token, meTurn);
    if (!IsLegal(games_.back(), action)) break;
    AppliedAction next = Apply(games_.back(), action);
    // The replay keeps the positions; their text is the record it was read from.
    next.game.sRecord.clear();
    games_.push_back(std::move(next.game));
    actions_.push_back(action);
  }
}

const ReplayAction* RecordReplay::StepForward() {
  if (recSeq_ + 1 >= int(actions_.size())) return nullptr;
  return &actions_[std::size_t(++recSeq_)];
}

const ReplayAction* RecordReplay::StepBack() {
  if (recSeq_ < 0) return nullptr;
  return &actions_[std::size_t(recSeq_--)];
}

const ReplayAction* RecordReplay::LastApplied() const {
  return recSeq_ >= 0 ? &actions_[std::size_t(recSeq_)] : nullptr;
}

bool RecordReplay::MeToAct() const {
  if (actions_.empty()) return games_.front().meTurn;
  return actions_[std::size_t(std::min(recSeq_ + 1, int(actions_.size()) - 1))].me;
}

int RecordReplay::MarkerPoint() const {
  const ReplayAction* last = LastApplied();
  return last ? last->MarkedPoint() : kNoPoint;
}

}  // namespace morris
