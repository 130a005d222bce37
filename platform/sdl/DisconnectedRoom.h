#pragma once
// The room service of a window that has no room server: every connection attempt fails, as a
// real one does when the network is down, so the lobbies show their network message.
#include "platform/RoomService.h"

namespace platform::sdl {

class DisconnectedRoom : public RoomService {
 public:
  void SetAutomaticScreenSync(bool) override {}
  void Connect(const std::string&) override { refused_ = true; }
  bool IsConnected() const override { return false; }
  bool IsConnectedAndReady() const override { return false; }
  void Disconnect() override {}
  void JoinRandomOrCreateRoom(const RoomSettings&) override {}
  void CreateRoom(const std::string&, const RoomSettings&) override {}
  void JoinRoom(const std::string&) override {}
  bool InRoom() const override { return false; }
  bool IsHost() const override { return false; }
  void CloseRoom() override {}
  void LeaveRoom() override {}
  void LoadScreenSynced(const std::string&) override {}
  void SendCall(CallTarget, const std::string&, const CallArgs&) override {}
  std::optional<RoomMessage> Receive() override {
    if (!refused_) return std::nullopt;
    refused_ = false;
    return RoomMessage::Of(RoomEvent::Disconnected(DisconnectCause::kRefused));
  }

 private:
  bool refused_ = false;
};

}  // namespace platform::sdl
