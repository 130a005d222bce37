#pragma once
// The online room service: connecting, the two lobbies' ways into a room, the room host, remote
// calls by method name to the other device or to both, and the synchronized screen load. Nothing
// here calls back into the game: what arrives is queued, and the frame step hands it to the game
// in order (see App), so events and calls always run on the main loop, one at a time.
#include <optional>
#include <string>

#include "platform/CallArgs.h"

namespace platform {

enum class CallTarget { kOther, kAll };

// What to sleep on while the network is quiet: a descriptor that turns readable when something
// arrives, and the seconds until the service must look again all the same (its own timers).
struct ArrivalWatch {
  int descriptor = -1;
  std::optional<double> seconds;
};

// Why the connection ended: this device asked for it, or anything else went wrong.
enum class DisconnectCause { kRequested, kConnectionLost, kRefused, kServerClosed };

struct RoomEvent {
  enum class Kind {
    kConnectedAndReady,
    kDisconnected,
    kRoomCreated,
    kCreateRoomFailed,
    kJoinedRoom,
    kJoinRoomFailed,
    kPlayerEntered,
    kPlayerLeft,
    kLeftRoom,
    // A link that dropped in a full room is being brought back; the seat is kept meanwhile.
    kReconnecting,
    kReconnected,
    kOpponentAway,  // `code`: the seconds the other device has to come back
    kOpponentBack,
  };
  Kind kind = Kind::kConnectedAndReady;
  DisconnectCause cause = DisconnectCause::kRequested;  // kDisconnected only
  int code = 0;                                         // the two failures
  std::string message;

  static RoomEvent Of(Kind kind) {
    RoomEvent event;
    event.kind = kind;
    return event;
  }
  static RoomEvent Disconnected(DisconnectCause cause) {
    RoomEvent event = Of(Kind::kDisconnected);
    event.cause = cause;
    return event;
  }
  static RoomEvent Failed(Kind kind, int code, std::string message) {
    RoomEvent event = Of(kind);
    event.code = code;
    event.message = std::move(message);
    return event;
  }
};

// A remote call as it arrives: the other device's, or this device's own copy of a call to both,
// with the target it was sent to.
struct RemoteCall {
  std::string method;
  CallArgs args;
  bool fromThisDevice = false;
  CallTarget target = CallTarget::kOther;
};

// One thing the service hands the frame step, in the order it happened.
struct RoomMessage {
  enum class Kind { kEvent, kCall, kLoadScreen };
  Kind kind = Kind::kEvent;
  RoomEvent event;
  RemoteCall call;
  std::string screen;  // kLoadScreen: the host loaded it and this device follows

  static RoomMessage Of(RoomEvent event) {
    RoomMessage message;
    message.event = std::move(event);
    return message;
  }
  static RoomMessage Of(RemoteCall call) {
    RoomMessage message;
    message.kind = Kind::kCall;
    message.call = std::move(call);
    return message;
  }
  static RoomMessage LoadScreen(std::string screen) {
    RoomMessage message;
    message.kind = Kind::kLoadScreen;
    message.screen = std::move(screen);
    return message;
  }
};

// The one object of the open screen that takes remote calls (the play screen's controller).
class RemoteCallReceiver {
 public:
  virtual ~RemoteCallReceiver() = default;
  // False when the call is refused (not this side's turn, not legal on this board).
  virtual bool ReceiveCall(const RemoteCall& call) = 0;
};

struct RoomSettings {
  int maxPlayers = 2;
  bool visible = true;  // found by random matchmaking
};

class RoomService {
 public:
  virtual ~RoomService() = default;

  // Connection. Connecting reports kConnectedAndReady or kDisconnected.
  virtual void SetAutomaticScreenSync(bool on) = 0;
  virtual void Connect(const std::string& gameVersion) = 0;
  virtual bool IsConnected() const = 0;
  virtual bool IsConnectedAndReady() const = 0;
  virtual void Disconnect() = 0;

  // Rooms. Joining a random open room of the default lobby, or creating one when there is none,
  // reports kJoinedRoom (and kRoomCreated first for a new room). A named room is hidden from
  // random matchmaking when its settings say so.
  virtual void JoinRandomOrCreateRoom(const RoomSettings& settings) = 0;
  virtual void CreateRoom(const std::string& name, const RoomSettings& settings) = 0;
  virtual void JoinRoom(const std::string& name) = 0;
  virtual bool InRoom() const = 0;
  virtual bool IsHost() const = 0;
  virtual void CloseRoom() = 0;
  virtual void LeaveRoom() = 0;

  // In a room. The screen load is this device's own; the host's also reaches the other device.
  virtual void LoadScreenSynced(const std::string& screen) = 0;
  virtual void SendCall(CallTarget target, const std::string& method, const CallArgs& args) = 0;

  // The seat this device holds in a full room, as text a later run of the app can take it back
  // with (ResumeSeat) while the room keeps it; empty when there is none. It holds the seat's
  // secret: kept only in the device's own store, never logged or shown.
  virtual std::string KeptSeat() const { return ""; }
  // A later run takes back a kept seat: kReconnecting, then everything the room sent the seat,
  // then kReconnected; kDisconnected (kConnectionLost) when the seat is no longer there.
  virtual void ResumeSeat(const std::string& seat) = 0;

  // Takes the next thing that has arrived, if any. The frame step takes them one at a time and
  // stops while a screen change is pending, so the rest wait for the next screen.
  virtual std::optional<RoomMessage> Receive() = 0;
  // Looks at what the network has brought, without taking it: 0 when something is waiting to be
  // received, else the seconds until the service wants to look again, if ever.
  virtual std::optional<double> NextArrival() { return std::nullopt; }
  // For a loop that can sleep on a descriptor beside its input, instead of looking again after
  // NextArrival's seconds: none while the service cannot be watched that way.
  virtual std::optional<ArrivalWatch> WatchArrivals() { return std::nullopt; }
};

}  // namespace platform
