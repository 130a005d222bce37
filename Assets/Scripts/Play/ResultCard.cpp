/*
 * Fills the result card in two stages: Find looks up the card's nodes once and keeps pointers to
 * them, and Show writes a finished game's stones, names and score through those pointers. Find
 * must therefore run before Show.
 */
#include "Play/ResultCard.h"

#include "platform/App.h"

namespace morris {

namespace {

// An empty picture name hides the node, and a later call with a name brings it back.
void ShowPicture(platform::Node& image, const std::string& picture) {
  image.activeSelf = !picture.empty();
  image.picture->name = picture;
}

}  // namespace

void ResultCard::Find(const platform::App& app, platform::Node& card) {
  winnerLeft_ = &app.RequireBelow(card, "WinnerStoneLeft");
  winnerRight_ = &app.RequireBelow(card, "WinnerStoneRight");
  winnerName_ = &app.RequireBelow(card, "WinnerName");
  meStone_ = &app.RequireBelow(card, "MeScoreStone");
  meName_ = &app.RequireBelow(card, "MeScoreName");
  score_ = &app.RequireBelow(card, "ScoreText");
  opponentName_ = &app.RequireBelow(card, "OpponentScoreName");
  opponentStone_ = &app.RequireBelow(card, "OpponentScoreStone");
}

void ResultCard::Show(const ResultSide& winner, const ResultSide& me,
                      const ResultSide& opponent) const {
  ShowPicture(*winnerLeft_, winner.stone);
  ShowPicture(*winnerRight_, winner.stone);
  // The name follows the same test as the stones, so a winner without a stone leaves the ribbon
  // bare even if a name was passed.
  winnerName_->activeSelf = !winner.stone.empty();
  winnerName_->text->content = winner.stone.empty() ? "" : winner.name;
  ShowPicture(*meStone_, me.stone);
  ShowPicture(*opponentStone_, opponent.stone);
  meName_->text->content = me.name;
  opponentName_->text->content = opponent.name;
  score_->text->content = std::to_string(me.wins) + " – " + std::to_string(opponent.wins);
}

}  // namespace morris
