#pragma once
// What the two online lobbies share: switching on the synchronized screen load and connecting
// (or going on at once when already connected and ready), the entrance sound when two players
// meet, the host closing the room and opening the play screen on both devices, and the way back
// to the title: leave the room if in one, then disconnect.
#include <string>

#include "platform/Behaviour.h"
#include "platform/RoomService.h"

namespace morris {

class LobbyManager : public platform::Behaviour {
 public:
  LobbyManager();
  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void Update(float deltaSeconds) override;
  void OnRoomEvent(const platform::RoomEvent& event) override;

  void GoBackScene();

  std::string entranceAc;

 protected:
  // Connected and ready for matchmaking.
  virtual void OnReady() = 0;
  // The friend lobby's own events; the shared ones are handled here.
  virtual void OnLobbyEvent(const platform::RoomEvent& event) = 0;

 private:
  void PlayEntrance();
  void OnJoinedRoom();
  void OnPlayerEntered();
  void OnLeftRoom();
};

}  // namespace morris
