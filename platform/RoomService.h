#pragma once
// The online room service as the play screen uses it: remote calls by method name to the other
// device or to both, the room host, and leaving. Both-device calls run on the sender when the
// service echoes them back, so both devices apply actions in one order.
#include <string>

#include "platform/Behaviour.h"

namespace platform {

enum class CallTarget { kOther, kAll };

class RoomService {
 public:
  virtual ~RoomService() = default;
  virtual bool IsConnected() const = 0;
  virtual bool IsHost() const = 0;
  virtual void SendCall(CallTarget target, const std::string& method, const CallArgs& args) = 0;
  virtual void LeaveRoom() = 0;
  virtual void Disconnect() = 0;
  // The host loads a screen on both devices.
  virtual void LoadScreenSynced(const std::string& screen) = 0;
};

}  // namespace platform
