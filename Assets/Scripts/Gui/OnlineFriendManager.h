#pragma once
// The friend lobby: once connected, one player types a room name and creates a hidden room
// under it, the other joins it by that exact name. The creator waits in a view that shows the
// name; a taken or missing name is reported and both buttons work again.
#include "Gui/LobbyManager.h"

namespace platform {
class Node;
}

namespace morris {

class AudioManager;

class OnlineFriendManager : public LobbyManager {
 public:
  OnlineFriendManager();
  void Start() override;

  void ClickCreateRoomButton();
  void ClickJoinRoomButton();

  platform::Node* errorText = nullptr;
  platform::Node* createBtn = nullptr;
  platform::Node* joinBtn = nullptr;
  platform::Node* instrText = nullptr;

 protected:
  void OnReady() override;
  void OnLobbyEvent(const platform::RoomEvent& event) override;

 private:
  // The room name exactly as typed.
  std::string RoomName() const;
  void SetButtonsInteractable(bool on);
  void OnRoomCreated();

  platform::Node* waitingView_ = nullptr;
  platform::Node* roomNameView_ = nullptr;
  platform::Node* roomNameInput_ = nullptr;
  platform::Node* roomNameValueText_ = nullptr;
  AudioManager* audioManager_ = nullptr;
};

}  // namespace morris
