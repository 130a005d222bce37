#pragma once
// The computer opponent: it plays the opponent side of a game it only reads, and draws among its
// final candidates with the random source it is given. The rule set of each phase (AiPlacing,
// AiMoving, AiRemoving) offers candidates through AiBookkeeping and asks the board questions of
// the game's board.
#include <optional>
#include <string>
#include <vector>

#include "Computer/AiBookkeeping.h"
#include "Computer/BoardQuestions.h"
#include "Rules/Game.h"

namespace platform {
class Random;
}

namespace morris {

class Computer : public BoardQuestions, public AiBookkeeping {
 public:
  struct Choice {
    enum class Kind { kNone, kPlace, kRemove, kMove, kHop };
    Kind kind = Kind::kNone;
    std::vector<int> points;         // to place on or remove, before the random draw
    std::vector<std::string> moves;  // move keys, before the random draw
  };

  Computer(const Game& game, platform::Random& random);

  byte BlockColorAt(int pBi) const override { return game.board.ColorAt(pBi); }

  // Runs the rule set of the computer's phase and returns its final list.
  Choice Choose();
  // One of the choice's candidates, drawn; none when it has none.
  std::optional<Action> Draw(const Choice& choice);

 private:
  void OfferPlacementRules();
  void OfferBuildingRules(int x);
  void OfferListedPoints(int pPr);
  void OfferSteppingRules();
  void OfferHoppingRules(const std::vector<int>& emptyPoints);
  void OfferRemovalOutsideMillsRules();
  void OfferRemovalFromMillsRules();

  const Game& game;
  platform::Random& random_;
};

}  // namespace morris
