#include "Gui/OnlineGateManager.h"

#include "Gui/LoadingImageAnimator.h"
#include "platform/App.h"

namespace morris {

void OnlineGateManager::OnReady() {
  app().room().JoinRandomOrCreateRoom(platform::RoomSettings{2, true});
}

void OnlineGateManager::OnLobbyEvent(const platform::RoomEvent& event) {
  bool lost = event.kind == platform::RoomEvent::Kind::kDisconnected &&
              event.cause != platform::DisconnectCause::kRequested;
  if (!lost) return;
  Require("LoadingImage").Get<LoadingImageAnimator>()->enabled = false;
  Require("InstructionText").text->content = "Check <br>your network connection";
}

}  // namespace morris
