#pragma once
// A stored game stepped forwards and backwards one action at a time: the actions it holds, how
// many of them are on the board, and the board, counts, last-move point and side to act that
// they leave. The record screen shows what this says; tools and tests read it without a screen.
//
// Stored text is trusted only as far as it fits the board. The actions are the tokens from the
// start that are well formed and possible on the board they meet: a placement on an empty point
// by a side with stones left, a move from a stone to an empty point, a removal of an opposing
// stone. The first token that is not ends the game there, so a step back always undoes its step
// exactly and the screen never meets a stone that is not there.
//
// It is a BoardReader of the replayed board, so the board text and the legality rules read it
// as they read the play screen.
#include <array>
#include <string>
#include <vector>

#include "Rules/Action.h"
#include "Rules/BoardReader.h"
#include "Rules/BoardTopology.h"

namespace morris {

struct ReplayAction {
  bool me = false;  // the *me* side acts
  ActionKind kind = ActionKind::kPlace;
  int point = kNoPoint;  // where a stone is placed or removed, or where a move starts
  int to = kNoPoint;     // where a move ends

  // The point the last-move marker shows while this is the last action on the board.
  int MarkedPoint() const { return kind == ActionKind::kMove ? to : point; }
};

class RecordReplay : public BoardReader {
 public:
  // Reads a stored record; nothing is on the board yet.
  explicit RecordReplay(const std::string& record = "");

  // A game of two players on one device, whose sides are Blue (me) and Red.
  bool twoPlayers() const { return twoPlayers_; }
  byte ColorOf(bool me) const { return me ? meBlockColor_ : OtherColor(meBlockColor_); }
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
  byte BlockColorAt(int pBi) const override;
  int Placed(bool me) const { return me ? meBlockCount_ : opponentBlockCount_; }
  // The last action's marked point, or kNoPoint while the board is empty.
  int MarkerPoint() const;

 private:
  static byte OtherColor(byte color) { return color == 1 ? 2 : 1; }
  void ReadOpening(const std::string& side);
  bool Fits(const ReplayAction& action) const;
  void Apply(const ReplayAction& action);
  void Undo(const ReplayAction& action);
  int& PlacedBy(bool me) { return me ? meBlockCount_ : opponentBlockCount_; }

  bool twoPlayers_ = false;
  bool meFirst_ = false;
  byte meBlockColor_ = 2;
  std::vector<ReplayAction> actions_;
  int recSeq_ = -1;
  std::array<byte, kPointCount> board_{};
  int meBlockCount_ = 0;
  int opponentBlockCount_ = 0;
};

}  // namespace morris
