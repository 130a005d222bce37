#pragma once
// A stored game stepped forwards and backwards one action at a time: the actions it holds, how
// many of them are on the board, and the board, counts, last-move point and side to act that
// they leave. The record screen shows what this says; tools and tests read it without a screen.
//
// Stored text is trusted only as far as the rules take it: the replay is a fold of Apply over
// the record. Its actions are the tokens from the start that are well formed, by the side to act,
// and legal for it; the first token that is not ends the game there. Every record the game writes
// is legal and replays whole; a step back returns to the game before the step, so the screen never
// meets a stone that is not there.
//
// It is a BoardReader of the replayed board, so the board text and the legality rules read it
// as they read the play screen.
#include <string>
#include <vector>

#include "Rules/BoardReader.h"
#include "Rules/Game.h"

namespace morris {

struct ReplayAction : Action {
  bool me = false;  // the *me* side acts

  // The point the last-move marker shows while this is the last action on the board.
  int MarkedPoint() const { return kind == ActionKind::kMove ? to : point; }
};

// The game before a record's first action, from the record's first side field ("m", "o", "t1",
// "t2"): whoever begins has colour 1, except that Blue always has it in a two-player game.
Game RecordOpening(const std::string& side);

class RecordReplay : public BoardReader {
 public:
  // Reads a stored record; nothing is on the board yet.
  explicit RecordReplay(const std::string& record = "");

  // A game of two players on one device, whose sides are Blue (me) and Red.
  bool twoPlayers() const { return games_.front().seating.twoPlayersHere; }
  byte ColorOf(bool me) const {
    return me ? games_.front().meBlockColor : games_.front().opponentBlockColor;
  }
  const std::vector<ReplayAction>& actions() const { return actions_; }
  // Index of the last action on the board; -1 while the board is empty.
  int recSeq() const { return recSeq_; }

  // Puts the next action on the board and returns it; null at the end.
  const ReplayAction* StepForward();
  // Takes the last action off the board and returns it; null at the start.
  const ReplayAction* StepBack();
  // The last action on the board, or null.
  const ReplayAction* LastApplied() const;

  // The side shown to act: the one of the next action, or of the last one at the end.
  bool MeToAct() const;
  byte BlockColorAt(int pBi) const override { return Shown().board.ColorAt(pBi); }
  int Placed(bool me) const { return me ? Shown().meBlockCount : Shown().opponentBlockCount; }
  // The last action's marked point, or kNoPoint while the board is empty.
  int MarkerPoint() const;

 private:
  const Game& Shown() const { return games_[std::size_t(recSeq_ + 1)]; }

  std::vector<ReplayAction> actions_;
  // games_[k] is the game after the first k actions.
  std::vector<Game> games_;
  int recSeq_ = -1;
};

}  // namespace morris
