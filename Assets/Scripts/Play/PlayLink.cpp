// What the play screen shows while a dropped link is being brought back, over the board: this
// device's own drop, or the other's with the seconds it has left. The dropped device's board
// takes no move meanwhile (SideActingHere); the turn clocks keep running. What the other device
// did meanwhile comes back with the link and is drawn at once, as a rebuilt game; what this
// one's clock forces is sent once the link is back.
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {
const char* const kAwayCountdown = "DoAwayCountdown";
constexpr float kSecond = 1.0f;
}  // namespace

bool PlaySceneManager::OnLinkEvent(const platform::RoomEvent& event) {
  using Kind = platform::RoomEvent::Kind;
  switch (event.kind) {
    case Kind::kReconnecting:
      linkDown_ = true;
      // The board's actions the link missed are kept for the game value made once it is back.
      if (!rebuild_ && !game.gameEnded) missed_.emplace();
      ShowLinkNotice("Reconnecting...");
      return true;
    case Kind::kOpponentAway:
      awaySeconds = event.code;
      DoAwayCountdown();
      return true;
    case Kind::kReconnected:
      linkDown_ = false;
      if (rebuild_) FinishRebuild();
      if (missed_) CatchUp();
      EndLinkNotice();
      return true;
    case Kind::kOpponentBack:
      EndLinkNotice();
      return true;
    case Kind::kPlayerLeft:
    case Kind::kDisconnected:
      linkDown_ = false;
      missed_.reset();
      EndLinkNotice();  // the window is over: the usual flows take it from here
      return false;
    default:
      return false;
  }
}

void PlaySceneManager::DoAwayCountdown() {
  ShowLinkNotice("Opponent reconnecting " + std::to_string(awaySeconds));
  if (awaySeconds <= 0) return;
  --awaySeconds;
  app().scheduler().Start(*this, kAwayCountdown, kSecond, [this] { DoAwayCountdown(); });
}

void PlaySceneManager::EndLinkNotice() {
  app().scheduler().Stop(*this, kAwayCountdown);
  ShowLinkNotice("");
}

// The toast's place, held still until the link is back.
void PlaySceneManager::ShowLinkNotice(const std::string& text) {
  if (app().tweens().IsTweening(*toastText)) app().tweens().Kill(*toastText);
  ResetToastText();
  toastText->text->content = text;
}

}  // namespace morris
