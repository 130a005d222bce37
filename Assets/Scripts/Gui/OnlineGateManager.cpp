/*
 * Asks for a random room as soon as the service is ready, and reports a connection lost along the
 * way.
 */
#include "Gui/OnlineGateManager.h"

#include "Gui/LoadingImageAnimator.h"
#include "platform/App.h"

namespace morris {

void OnlineGateManager::Start() {
  loadingImage_ = &app().Require<LoadingImageAnimator>("LoadingImage");
  instrText_ = &app().Require("InstructionText");
  // The nodes are found first because the base Start can reach OnReady immediately.
  LobbyManager::Start();
}

void OnlineGateManager::OnReady() {
  app().room().JoinRandomOrCreateRoom(platform::RoomSettings{2, true});
}

void OnlineGateManager::OnLobbyEvent(const platform::RoomEvent& event) {
  // A requested disconnect is the player going back to the title, so it shows no network message.
  bool lost = event.kind == platform::RoomEvent::Kind::kDisconnected &&
              event.cause != platform::DisconnectCause::kRequested;
  if (!lost) return;
  loadingImage_->enabled = false;
  instrText_->text->content = "Check <br>your network connection";
}

}  // namespace morris
