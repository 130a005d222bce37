#pragma once
// What the result card shows beside its fixed "You Win!" or "You Lose!": in the two-player game
// the winning colour's stone at both ends of the ribbon and its name under it, and both sides as
// the play screen names them, with their stones and their win counts after this game.
#include <string>

namespace platform {
class App;
class Node;
}  // namespace platform

namespace morris {

struct ResultSide {
  std::string name;
  std::string stone;  // its picture; empty while the side has no colour yet
  int wins = 0;
};

class ResultCard {
 public:
  // Finds the card's elements when the screen opens: a missing one is a layout error then.
  void Find(const platform::App& app, platform::Node& card);
  // A winner without a stone shows none: the result is the player's own.
  void Show(const ResultSide& winner, const ResultSide& me, const ResultSide& opponent) const;

 private:
  platform::Node* winnerLeft_ = nullptr;
  platform::Node* winnerRight_ = nullptr;
  platform::Node* winnerName_ = nullptr;
  platform::Node* meStone_ = nullptr;
  platform::Node* meName_ = nullptr;
  platform::Node* score_ = nullptr;
  platform::Node* opponentName_ = nullptr;
  platform::Node* opponentStone_ = nullptr;
};

}  // namespace morris
