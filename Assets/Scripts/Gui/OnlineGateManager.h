#pragma once
// The random-opponent lobby: it joins any open room or opens a new one, and spins its loading
// image until the host starts the game. A lost connection stops the spinner and says so.
#include "Gui/LobbyManager.h"

namespace platform {
class Node;
}

namespace morris {

class LoadingImageAnimator;

class OnlineGateManager : public LobbyManager {
 public:
  void Start() override;

 protected:
  void OnReady() override;
  void OnLobbyEvent(const platform::RoomEvent& event) override;

 private:
  LoadingImageAnimator* loadingImage_ = nullptr;
  platform::Node* instrText_ = nullptr;
};

}  // namespace morris
