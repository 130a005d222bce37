/*
 * Tests and lists the actions a position allows, and computes the position and events that follow
 * from one. Apply works on a copy of the game: it changes the stones, counts and record text, then
 * Judge settles mills, a due removal, the end of the game, phases and the turn. Until HandOver
 * flips meTurn as its last change to the game, that flag names the side that acted, and the record
 * text, the survey and Emit all rely on this.
 */
#include "Rules/Game.h"

#include <algorithm>

#include "Rules/RuleSet.h"

namespace morris {

namespace {

using Kind = GameEvent::Kind;

// What the judgement needs to know of the side that did not act.
struct DefenderSurvey {
  int stones = 0;
  int stonesOutsideMills = 0;
  bool anyCanStep = false;
};

bool HasEmptyNeighbour(const Board& board, int point) {
  const auto& neighbours = kNeighbourByDirection[std::size_t(point)];
  return std::any_of(neighbours.begin(), neighbours.end(),
                     [&](int n) { return n != kNoPoint && board.IsEmpty(n); });
}

// Runs before the turn is handed over, so the defender is the side meTurn does not name. It counts
// stones on the board, not stones placed so far.
DefenderSurvey SurveyDefender(const Game& g) {
  const byte defenderColor = g.meTurn ? g.opponentBlockColor : g.meBlockColor;
  DefenderSurvey survey;
  for (int k = 0; k < kPointCount; ++k) {
    if (g.board.ColorAt(k) != defenderColor) continue;
    ++survey.stones;
    survey.anyCanStep = survey.anyCanStep || HasEmptyNeighbour(g.board, k);
    if (!StandsInMill(g.board, k)) ++survey.stonesOutsideMills;
  }
  return survey;
}

class Judgement {
 public:
  Judgement(Game& game, std::vector<GameEvent>& events) : g_(game), events_(events) {}

  void RecordPlacement(int point) {
    // Only the first action names the seating. A two-player game may start as "t1-p-4", while its
    // next token is ",o-p-9" with the plain side letter.
    if (!g_.sRecord.empty()) {
      RecordToken("p", std::to_string(point));
      return;
    }
    const char* side = g_.meTurn ? "m" : "o";
    if (g_.seating.twoPlayersHere) side = g_.meTurn ? "t1" : "t2";
    g_.sRecord = std::string(side) + "-p-" + std::to_string(point);
  }

  void RecordToken(const std::string& kind, const std::string& points) {
    g_.sRecord += std::string(g_.meTurn ? ",m-" : ",o-") + kind + "-" + points;
  }

  // An event of the acting side.
  void Emit(GameEvent event) {
    event.me = g_.meTurn;
    events_.push_back(event);
  }

  // Mills, removals, the end of the game, the phases and the hand-over, after the action that
  // ended on `point`.
  void Judge(int point) {
    const DefenderSurvey defender = SurveyDefender(g_);
    // These counts grow with each placement and are not lowered by a removal, so this stays true
    // once both sides have placed everything.
    const bool allPlaced =
        g_.meBlockCount == kStonesPerSide && g_.opponentBlockCount == kStonesPerSide;
    if (EmitMills(point)) {
      // A defender already down to kHoppingStones loses at once, without a removal being asked
      // for.
      if (defender.stones <= kHoppingStones && allPlaced) {
        End(kReductionWinDelay);
      } else {
        SetUpRemoval(defender);
      }
      // The turn stays with the side that closed the mill. Its removal is judged in turn, and that
      // call hands the turn over or ends the game.
      return;
    }
    if (defender.stones > kHoppingStones && !defender.anyCanStep && allPlaced) {
      End(kBlockadeWinDelay);
      return;
    }
    // Covers a defender with few stones that would still have to step. If the mover has just
    // placed its last stone, HandOver spends its one phase change on the mover, leaving a defender
    // in step 2 unable to hop on its coming turn.
    if (allPlaced && !defender.anyCanStep && DefenderStepsAfterHandOver(defender)) {
      // A side handed a turn without any action loses as a blockaded one does.
      End(kBlockadeWinDelay);
      return;
    }
    HandOver(defender);
  }

 private:
  bool EmitMills(int point) {
    const byte color = g_.board.ColorAt(point);
    // After a removal the judged point is empty, so no mill is found and Judge goes on to the
    // later checks.
    if (color == 0) return false;
    bool mill = false;
    // One stone can close both its lines, as on point 4 with 3 and 5 and with 1 and 7. That gives
    // two events but still a single removal.
    for (const auto& lines : kLinePartners) {
      const PointPair& pair = lines[std::size_t(point)];
      if (g_.board.ColorAt(pair[0]) != color || g_.board.ColorAt(pair[1]) != color) continue;
      mill = true;
      Emit({.kind = Kind::kMillClosed, .point = point, .line = pair});
    }
    return mill;
  }

  bool DefenderStepsAfterHandOver(const DefenderSurvey& defender) const {
    const byte moverStep = g_.meTurn ? g_.meStep : g_.opponentStep;
    const int moverPlaced = g_.meTurn ? g_.meBlockCount : g_.opponentBlockCount;
    // Must predict the same phase change that HandOver makes; a change to the conditions there
    // belongs here too.
    const byte defenderStep = g_.meTurn ? g_.opponentStep : g_.meStep;
    // The hand-over moves only one side on: the mover out of placing, else the defender to hops.
    const bool moverMovesOn = moverStep == 1 && moverPlaced == kStonesPerSide;
    const bool defenderHops =
        !moverMovesOn && defender.stones <= kHoppingStones && defenderStep == 2;
    return defenderStep == 2 && !defenderHops;
  }

  void SetUpRemoval(const DefenderSurvey& defender) {
    const byte removeStep = defender.stonesOutsideMills == 0 ? 2 : 1;
    if (g_.meTurn) {
      g_.meRemoveStep = removeStep;
    } else if (g_.seating.opponentRemote) {
      // A remote opponent's removal is kept in its own field, and OpponentRules picks the field by
      // the same seating flag.
      g_.opponentRemovalDue = removeStep;
    } else {
      g_.opponentRemoveStep = removeStep;
    }
    Emit({.kind = Kind::kRemovalDue, .step = removeStep});
  }

  void End(float delaySeconds) {
    g_.gameEnded = true;
    Emit({.kind = Kind::kGameEnded, .delaySeconds = delaySeconds});
  }

  void HandOver(const DefenderSurvey& defender) {
    const bool me = g_.meTurn;
    byte& moverStep = me ? g_.meStep : g_.opponentStep;
    byte& defenderStep = me ? g_.opponentStep : g_.meStep;
    const int moverPlaced = me ? g_.meBlockCount : g_.opponentBlockCount;
    if (moverStep == 1 && moverPlaced == kStonesPerSide) {
      moverStep = 2;
      // Pushed directly because Emit would overwrite the side with the acting one, and the other
      // phase change below belongs to the defender.
      events_.push_back({.kind = Kind::kPhaseChanged, .me = me, .step = 2});
    } else if (defender.stones <= kHoppingStones && defenderStep == 2) {
      defenderStep = 3;
      events_.push_back({.kind = Kind::kPhaseChanged, .me = !me, .step = 3});
    }
    g_.meTurn = !me;
    events_.push_back({.kind = Kind::kTurnHandedOver, .me = !me});
  }

  Game& g_;
  std::vector<GameEvent>& events_;
};

}  // namespace

// Any value other than 1 gives me colour 2. Both sides return to step 1, but the board and counts
// are left as they are.
void Game::SetBlockColor(byte meColor) {
  meStep = 1;
  opponentStep = 1;
  meBlockColor = meColor == 1 ? 1 : 2;
  opponentBlockColor = meColor == 1 ? 2 : 1;
}

SideRules Game::OpponentRules() const {
  const byte removeStep = seating.opponentRemote ? opponentRemovalDue : opponentRemoveStep;
  return {opponentBlockColor, opponentStep, removeStep, opponentBlockCount};
}

bool IsLegal(const Game& game, const Action& action) {
  if (game.gameEnded) return false;
  const SideRules side = game.ActingSide();
  switch (action.kind) {
    case ActionKind::kPlace:
      return IsLegalPlacement(game.board, side, action.point);
    case ActionKind::kMove:
      return IsLegalMove(game.board, side, action.point, action.to);
    case ActionKind::kRemove:
      return IsLegalRemoval(game.board, side, action.point);
  }
  return false;
}

std::vector<Action> LegalActions(const Game& game) {
  std::vector<Action> actions;
  if (game.gameEnded) return actions;
  const SideRules side = game.ActingSide();
  for (int k : LegalPlacements(game.board, side)) actions.push_back(Action::Place(k));
  for (int from : MovableStones(game.board, side)) {
    for (int to : LegalTargets(game.board, side, from)) actions.push_back(Action::Move(from, to));
  }
  for (int k : LegalRemovals(game.board, side)) actions.push_back(Action::Remove(k));
  return actions;
}

AppliedAction Apply(const Game& game, const Action& action) {
  AppliedAction applied{game, {}};
  // An illegal action yields an unchanged copy and no events.
  if (!IsLegal(game, action)) return applied;
  Game& g = applied.game;
  Judgement judgement(g, applied.events);
  const std::size_t at = std::size_t(action.point);
  switch (action.kind) {
    case ActionKind::kPlace:
      // Counted before Judge runs, which needs the new total to see that the last stone has been
      // placed.
      ++(g.meTurn ? g.meBlockCount : g.opponentBlockCount);
      judgement.RecordPlacement(action.point);
      g.board.colors[at] = g.meTurn ? g.meBlockColor : g.opponentBlockColor;
      judgement.Emit({.kind = Kind::kPlaced, .point = action.point});
      judgement.Judge(action.point);
      break;
    case ActionKind::kMove:
      g.board.colors[std::size_t(action.to)] = g.board.colors[at];
      g.board.colors[at] = 0;
      judgement.RecordToken("v", std::to_string(action.point) + "-" + std::to_string(action.to));
      judgement.Emit({.kind = Kind::kMoved, .point = action.point, .to = action.to});
      judgement.Judge(action.to);
      break;
    case ActionKind::kRemove:
      g.board.colors[at] = 0;
      // Cleared before Judge so that the removal just made is no longer due when the turn passes.
      // The opponent's two fields are both reset, whichever one the seating uses.
      if (g.meTurn) {
        g.meRemoveStep = 0;
      } else {
        g.opponentRemoveStep = 0;
        g.opponentRemovalDue = 0;
      }
      judgement.RecordToken("r", std::to_string(action.point));
      judgement.Emit({.kind = Kind::kRemoved, .point = action.point});
      judgement.Judge(action.point);
      break;
  }
  return applied;
}

// Runs the judgement alone on a copy: the stones and counts must already include the action that
// ended on this point, and no action is added to the record text.
AppliedAction JudgeAfter(const Game& game, int point) {
  AppliedAction judged{game, {}};
  Judgement(judged.game, judged.events).Judge(point);
  return judged;
}

}  // namespace morris
