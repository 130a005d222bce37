/*
 * Wires the play screen to its callers and holds the small helpers its other operations share. The
 * constructor fills two tables of named calls: one for buttons, delayed calls and offline play,
 * the other for calls arriving from the room. A player's action enters through Act, which runs it
 * at once offline; online it goes to both devices and is applied only when this device's own copy
 * comes back.
 */
#include "Play/PlaySceneManager.h"

#include "Gui/AdManager.h"
#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

using platform::ArgInt;
using platform::CallArgs;

PlaySceneManager::PlaySceneManager() {
  RegisterCalls();
  RegisterRemoteCalls();
}

void PlaySceneManager::RegisterCalls() {
  // The board operations, called directly offline and by scripts.
  for (const char* operation : {"ClickBoard", "MoveBlock", "RemoveBlock"}) {
    // Capturing the pointer is enough: it refers to a string literal, which outlives the loop and
    // this object.
    Register(operation, [this, operation](const CallArgs& a) { Perform(ActionOf(operation, a)); });
  }
  // Delayed calls and buttons.
  Register("ShowWinResult", [this](const CallArgs&) { ShowWinResult(); });
  Register("ShowLoseResult", [this](const CallArgs&) { ShowLoseResult(); });
  Register("ToggleConfirmPanel", [this](const CallArgs&) { ToggleConfirmPanel(); });
  Register("ClickConfirmYesButton", [this](const CallArgs&) { ClickConfirmYesButton(); });
  Register("ClickConfirmNoButton", [this](const CallArgs&) { ClickConfirmNoButton(); });
  Register("ClickAgainButton", [this](const CallArgs&) { ClickAgainButton(); });
}

void PlaySceneManager::Configure(const platform::Settings& settings) {
  blockSprites = settings.Strings("blockSprites");
  blockTemplate = settings.String("blockTemplate");
  boardTemplate = settings.String("boardTemplate");
  removedStoneTemplate = settings.String("removedStoneTemplate");
  removeEffect = settings.String("removeEffect");
  winEffect = settings.String("winEffect");
  loseEffect = settings.String("loseEffect");
  winBanner = settings.String("winBanner");
  loseBanner = settings.String("loseBanner");
  clickBoardAc = settings.String("clickBoardAc");
  removeBlockAc = settings.String("removeBlockAc");
  threeBlockAc = settings.String("threeBlockAc");
  errorAc = settings.String("errorAc");
  confirmPanelAc = settings.String("confirmPanelAc");
  winAc = settings.String("winAc");
  loseAc = settings.String("loseAc");
  tickAc = settings.String("tickAc");
}

byte PlaySceneManager::BlockColorAt(int pBi) const { return game.board.ColorAt(pBi); }

void PlaySceneManager::Update(float) {
  // The back key puts a picked stone down before it asks to leave.
  if (app().BackKeyDown()) PickedStone() ? PutDownStone() : ToggleConfirmPanel();
  ShowTouchFeedback();
  // Checked every frame, so code that ends a game need not clear the stored entry itself.
  KeepOrForgetGame();
}

void PlaySceneManager::OnDestroy() {
  app().SetCallReceiver(nullptr);
  // A screen closed in the middle of a rebuild leaves the stored game in place.
  if (IsOnline() && !rebuild_) keeper_.Forget(app().prefs());
  // Tweens can hold callbacks that capture this object, as the toast's does, so none may outlive
  // it.
  if (app().tweens().PlayingCount() > 0) app().tweens().KillAll();
  StoreRecord();
}

int PlaySceneManager::Mode() const { return InformationManager::Of(app()).clickedSection; }

bool PlaySceneManager::IsOnline() const { return !InformationManager::Of(app()).IsOffline(); }

void PlaySceneManager::Act(const std::string& method, const CallArgs& args) {
  if (!IsOnline()) {
    Call(method, args);
    return;
  }
  // One action a turn: a double tap, or a tap in the frame of the timeout, sends nothing more.
  if (actionSent_) return;
  // Set before sending, because receiving this device's own copy clears it, whether or not the
  // action proves legal.
  actionSent_ = true;
  app().room().SendCall(platform::CallTarget::kAll, method, args);
}

// Repeating the current text does nothing, so a screen reader hears it once; an empty text clears
// the line silently.
void PlaySceneManager::SetInstruction(const std::string& text) {
  if (text == instrText->text->content) return;
  instrText->text->content = text;
  if (!text.empty()) app().Announce(text);
}

void PlaySceneManager::PlayOneShot(const std::string& clip) { app().audio().Play(clip); }

}  // namespace morris
