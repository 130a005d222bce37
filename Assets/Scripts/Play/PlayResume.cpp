// An online game taken back by a later run of the app, after the system ended the one that
// played it: the screen opens empty with "Reconnecting...", the game is rebuilt as a value from
// everything the room sent this seat, and only then drawn, once, with its turn. The game under
// way is kept in the store for such a run, and forgotten once it is over. A link that dropped
// and came back is caught up the same way: what it missed is drawn at once.
#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "Play/SideDisplay.h"
#include "Play/Spoken.h"
#include "platform/App.h"

namespace morris {

void PlaySceneManager::StartResumed(const KeptGame& kept) {
  ShowStoredWinCounts();
  rebuild_.emplace(game.seating, app().room().IsHost(), kept.color);
  ShowLinkNotice("Reconnecting...");
}

void PlaySceneManager::FinishRebuild() {
  GameRebuild rebuilt = std::move(*rebuild_);
  rebuild_.reset();
  if (rebuilt.game().meBlockColor == 0) return ShowConnectionLost();
  DrawRebuilt(rebuilt);
}

// Back from a dropped link: the actions it missed go onto the game as it is now (the set-up
// the screen took meanwhile included) and the result is drawn at once, without the moves'
// animations; with nothing missed the game goes on as it was, its clock too.
void PlaySceneManager::CatchUp() {
  GameRebuild rebuilt(game, opponentWinCount);
  // Each action taken is still said, as it would have been when it came.
  std::vector<std::string> said;
  for (const platform::RemoteCall& call : *missed_) {
    if (!rebuilt.Take(call)) continue;
    said.push_back(
        SpokenAction(ActionOf(call.method, call.args), call.fromThisDevice, SidesOfMode(Mode())));
  }
  missed_.reset();
  if (said.empty()) return;
  PutBackPressedStones();
  for (std::string& line : said) app().Announce(std::move(line));
  DrawRebuilt(rebuilt);
}

// The whole game at once, as a staged position is drawn; the turn's countdown starts afresh, as
// it does when a move hands the turn over (after a kill the time used went with the ended run).
void PlaySceneManager::DrawRebuilt(const GameRebuild& rebuilt) {
  const Game& staged = rebuilt.game();
  opponentWinCount = rebuilt.opponentWinCount();
  SetWinCountText(*opponentWinCountText, opponentWinCount);
  StageGame(staged);
  ShowSideColors(*meBlockImage, *opponentBlockImage, blockSprites, game.meBlockColor,
                 game.opponentBlockColor);
  RenewRestBlockCountText();
  if (std::optional<bool> won = rebuilt.won()) {
    playPanelImg->touchTarget = true;
    app().scheduler().Invoke(*this, *won ? "ShowWinResult" : "ShowLoseResult", 0);
    return;
  }
  if (!game.meTurn) return ShowTurnPassedToOpponent();
  if (game.meRemoveStep != 0) return ShowRemovalDue();
  ShowTurnPassedToMe();
  app().room().SendCall(platform::CallTarget::kOther, "ResetAndStartOpponentCountdown", {});
}

void PlaySceneManager::KeepOrForgetGame() {
  if (!IsOnline() || rebuild_) return;
  std::string seat = app().room().KeptSeat();
  if (game.gameEnded || seat.empty()) return keeper_.Forget(app().prefs());
  keeper_.Keep(app().prefs(), {Mode(), game.meBlockColor, std::move(seat)});
}

}  // namespace morris
