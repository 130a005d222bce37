#pragma once
// The room service of a device that is not connected to any room server: never in a room,
// never the host, and remote calls go nowhere.
#include "platform/RoomService.h"

namespace platform::sdl {

class DisconnectedRoom : public RoomService {
 public:
  bool IsConnected() const override { return false; }
  bool IsHost() const override { return false; }
  void SendCall(CallTarget, const std::string&, const CallArgs&) override {}
  void LeaveRoom() override {}
  void Disconnect() override {}
  void LoadScreenSynced(const std::string&) override {}
};

}  // namespace platform::sdl
