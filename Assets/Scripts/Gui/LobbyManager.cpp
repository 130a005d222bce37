/*
 * Drives the connection steps common to both lobbies and leaves matchmaking to the subclass
 * through OnReady and OnLobbyEvent. Room events move it along: ready, joined, opponent entered,
 * left.
 */
#include "Gui/LobbyManager.h"

#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

namespace {
constexpr const char* kGameVersion = "1";
}  // namespace

LobbyManager::LobbyManager() {
  Register("GoBackScene", [this](const platform::CallArgs&) { GoBackScene(); });
}

void LobbyManager::Configure(const platform::Settings& settings) {
  entranceAc = settings.String("entranceAc");
}

void LobbyManager::Start() {
  platform::RoomService& room = app().room();
  room.SetAutomaticScreenSync(true);
  // Connected but not yet ready needs no action here, since the kConnectedAndReady event will call
  // OnReady.
  if (!room.IsConnected()) {
    room.Connect(kGameVersion);
  } else if (room.IsConnectedAndReady()) {
    OnReady();
  }
}

void LobbyManager::Update(float) {
  if (app().BackKeyDown()) GoBackScene();
}

void LobbyManager::OnRoomEvent(const platform::RoomEvent& event) {
  using Kind = platform::RoomEvent::Kind;
  switch (event.kind) {
    case Kind::kConnectedAndReady:
      OnReady();
      break;
    case Kind::kJoinedRoom:
      OnJoinedRoom();
      break;
    case Kind::kPlayerEntered:
      OnPlayerEntered();
      break;
    case Kind::kLeftRoom:
      OnLeftRoom();
      break;
    default:
      OnLobbyEvent(event);
      break;
  }
}

void LobbyManager::PlayEntrance() { app().audio().Play(entranceAc); }

void LobbyManager::OnJoinedRoom() {
  // The creator of a new room waits quietly; the one who joins hears the other is there.
  if (!app().room().IsHost()) PlayEntrance();
}

void LobbyManager::OnPlayerEntered() {
  // Only the host goes on, so the room is closed once and a single synchronized load takes both
  // devices to the game.
  if (!app().room().IsHost()) return;
  PlayEntrance();
  app().room().CloseRoom();
  app().LoadScreenSynced("PlayScene");
}

void LobbyManager::GoBackScene() {
  if (app().room().InRoom()) {
    // Leaving is finished by the kLeftRoom event, which calls OnLeftRoom; outside a room no such
    // event would come, so it is called directly.
    app().room().LeaveRoom();
  } else {
    OnLeftRoom();
  }
}

void LobbyManager::OnLeftRoom() {
  app().room().Disconnect();
  app().LoadScreen("AppNameScene");
}

}  // namespace morris
