#pragma once
// One game of Nine Men's Morris as a value: the points, both sides' colour, stones placed, phase
// and pending removal, whose turn it is and the record. Apply is the only way an action changes
// it; the play screen holds one and draws what it says, and everyone else asks it.
//
// The sides are seen from one device: *me* is the player here, *opponent* the other one (the
// second player at this device, the computer or the other device). Online the other device keeps
// its own player's removal; this game remembers only that one is due, to check the call that
// makes it.
#include <string>
#include <vector>

#include "Rules/Action.h"
#include "Rules/Board.h"
#include "Rules/Legality.h"
#include "Rules/RuleSet.h"

namespace morris {

// Who sits at the board, which decides what the record says and who keeps a removal.
struct Seating {
  bool twoPlayersHere = false;  // both players at this device; the record says t1 or t2 first
  bool opponentRemote = false;  // the opponent plays on another device

  bool operator==(const Seating&) const = default;
};

struct Game {
  Board board;
  Seating seating;
  byte meBlockColor = 0;
  byte opponentBlockColor = 0;
  bool meTurn = false;
  int meBlockCount = 0;
  int opponentBlockCount = 0;
  byte meStep = 0;
  byte opponentStep = 0;
  byte meRemoveStep = 0;
  byte opponentRemoveStep = 0;
  // The opponent's removal when its own device keeps it.
  byte opponentRemovalDue = 0;
  std::string sRecord;
  // Set once the game's end is decided: from then on no action is legal.
  bool gameEnded = false;

  // The set-up before the first action: colours and the first turn.
  void SetBlockColor(byte meColor);
  void GiveTurn(bool me) { meTurn = me; }
  // The game stops without a result (the link to the other device is lost).
  void Stop() { gameEnded = true; }

  SideRules MeRules() const { return {meBlockColor, meStep, meRemoveStep, meBlockCount}; }
  SideRules OpponentRules() const;
  // The side to act, with the removal this game checks for it.
  SideRules ActingSide() const { return meTurn ? MeRules() : OpponentRules(); }

  bool operator==(const Game&) const = default;
};

// What the screen shows of one applied action, in the order it happened.
struct GameEvent {
  enum class Kind {
    kPlaced,          // a stone of the acting side on `point`
    kMoved,           // the stone on `point` went to `to`
    kRemoved,         // the stone on `point` was taken
    kMillClosed,      // the stone on `point` and those on `line` make a mill
    kRemovalDue,      // the acting side removes next, by remove step `step`
    kPhaseChanged,    // a side (`me`) moves on to step `step`
    kGameEnded,       // the acting side (`me`) has won; the result shows after `delaySeconds`
    kTurnHandedOver,  // the side `me` is to act
  };
  Kind kind = Kind::kPlaced;
  bool me = false;
  int point = kNoPoint;
  int to = kNoPoint;
  PointPair line{kNoPoint, kNoPoint};
  byte step = 0;
  float delaySeconds = 0;

  bool operator==(const GameEvent&) const = default;
};

struct AppliedAction {
  Game game;
  std::vector<GameEvent> events;  // none when the action was not legal
};

bool IsLegal(const Game& game, const Action& action);
// Every legal action of the side to act, placements, moves and removals in point order.
std::vector<Action> LegalActions(const Game& game);
// The game after the side to act has taken `action`: the stone put, moved or taken, the record
// written, and then the judgement: a mill's removal, the end of the game, the phases and the
// hand-over of the turn. An action that is not legal leaves the game as it was.
AppliedAction Apply(const Game& game, const Action& action);
// The judgement alone, as Apply ends every action: after the side to act's stone arrived on or
// left `point`.
AppliedAction JudgeAfter(const Game& game, int point);

}  // namespace morris
