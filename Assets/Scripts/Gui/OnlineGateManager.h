#pragma once
// The random-opponent lobby: it joins any open room or opens a new one, and spins its loading
// image until the host starts the game. A lost connection stops the spinner and says so.
#include "Gui/LobbyManager.h"

namespace morris {

class OnlineGateManager : public LobbyManager {
 protected:
  void OnReady() override;
  void OnLobbyEvent(const platform::RoomEvent& event) override;
};

}  // namespace morris
