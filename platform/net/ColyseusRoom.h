#pragma once
// The room service over the room server's protocol: HTTP matchmaking, then one WebSocket per
// room. "anyone" rooms are found by random matchmaking, "friend" rooms by the id made of their
// name. The server tells each player its seat (seat 0, the creator, is the host), relays calls
// stamped with the sender's seat, the host's screen loads, and players entering and leaving.
// A link that drops once the room is full is brought back within the server's reconnection
// window (ColyseusRejoin.cpp): what arrives is numbered and applied in order and once, what this
// device sends is numbered and sent again when the server never took it.
// Everything runs when polled from the main loop; every failure becomes one of the room events,
// and so does anything from the server that is not of the protocol's shapes and sizes.
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/RoomService.h"
#include "platform/SyncedLoads.h"
#include "platform/net/ColyseusFrames.h"
#include "platform/net/RoomSequence.h"
#include "platform/net/ServerMessages.h"
#include "platform/net/Transport.h"

namespace platform::net {

class ColyseusRoom : public RoomService {
 public:
  // Seconds from any fixed moment; the retries after a drop and the way into a room are timed
  // by it.
  using Clock = std::function<double()>;
  static Clock SteadyClock();

  // `serverUrl` is the server's ws:// or wss:// address; matchmaking uses http:// or https://.
  ColyseusRoom(std::unique_ptr<Transport> transport, std::string serverUrl,
               Clock clock = SteadyClock());

  void SetAutomaticScreenSync(bool on) override { screenSync_ = on; }
  void Connect(const std::string& gameVersion) override;
  bool IsConnected() const override {
    return state_ != State::kOffline && state_ != State::kProbing;
  }
  bool IsConnectedAndReady() const override { return state_ == State::kReady; }
  void Disconnect() override;

  void JoinRandomOrCreateRoom(const RoomSettings& settings) override;
  void CreateRoom(const std::string& name, const RoomSettings& settings) override;
  void JoinRoom(const std::string& name) override;
  // Also while the link is being brought back: the seat is still this device's.
  bool InRoom() const override {
    return state_ == State::kInRoom || state_ == State::kReconnecting;
  }
  bool IsHost() const override { return InRoom() && host_; }
  void CloseRoom() override;
  void LeaveRoom() override;

  void LoadScreenSynced(const std::string& screen) override;
  void SendCall(CallTarget target, const std::string& method, const CallArgs& args) override;

  // ColyseusRejoin.cpp: the seat as JSON (the server, the room, the session, the newest token,
  // the window, the seat and the loads made), and taking it back in a later run.
  std::string KeptSeat() const override;
  void ResumeSeat(const std::string& seat) override;

  std::optional<RoomMessage> Receive() override;
  std::optional<double> NextArrival() override;
  std::optional<ArrivalWatch> WatchArrivals() override;

  // Closes the connection as a broken network would (tests and tools).
  void DropConnection() { transport_->Close(); }
  // Cuts the link as a broken network would, and lets no attempt to come back through for
  // `seconds` (tools: `blip`).
  void Blip(double seconds);

 private:
  static constexpr int kHostSeat = 0;
  enum class State {
    kOffline,
    kProbing,
    kReady,
    kMatching,
    kJoining,
    kInRoom,
    kReconnecting,
    kLeaving
  };
  // What the pending matchmaking request is for, so a failure is reported as the right event.
  enum class Request { kRandom, kCreate, kJoin };
  struct Pending {
    RoomMessage message;
    int loadNumber = 0;
  };
  // Where this device sits, to come back to it after a drop.
  struct Seat {
    std::string base;  // ws://host:port the socket went to
    std::string processId;
    std::string roomId;
    std::string sessionId;
    std::string token;  // the newest, from the last join
    double windowSeconds = 0;
    bool full = false;  // both players have been in the room
  };

  void Matchmake(Request request, const std::string& path, nlohmann::json options);
  void PumpTransport();
  void Handle(const TransportEvent& event);
  void OnHttpReply(const TransportEvent& event);
  void OnSeatReserved(const SeatReservation& seat);
  void OpenSocket(const std::string& query);
  void OnFrame(const std::string& bytes);
  void OnJoined(const ServerFrame& frame);
  // False when the message is not of its type's shape.
  bool OnMessage(const ServerFrame& frame);
  bool OnRelayed(const ServerFrame& frame);
  void OnSeat(const SeatMessage& seat);
  void OnNumbered(int number, Pending pending);
  void OnSocketClosed();
  void FailRequest(int code, const std::string& text);
  void Lose(DisconnectCause cause);
  void Push(RoomEvent event) { inbox_.push_back({RoomMessage::Of(std::move(event))}); }
  void Send(const std::string& type, const nlohmann::json& payload);

  // ColyseusRejoin.cpp: the way back after a drop.
  bool RestoreSeat(const nlohmann::json& kept);
  void BeginRejoin();
  void TryRejoin();
  void OnRejoinReply(const TransportEvent& event);
  void RejoinFailed();
  void OnRejoined();
  void OnResumed(int taken);

  std::unique_ptr<Transport> transport_;
  std::string socketBase_;  // ws://host:port
  std::string httpBase_;    // http://host:port
  Clock clock_;
  double joinDeadline_ = 0;
  std::string version_;
  State state_ = State::kOffline;
  Request request_ = Request::kRandom;
  bool screenSync_ = false;
  bool host_ = false;
  int seat_ = -1;
  bool shutdownNotice_ = false;
  Seat room_;
  ArrivalOrder<Pending> arrivals_;
  SentFrames sent_;
  RetrySchedule retry_;
  bool attempting_ = false;  // a way back is under way: its request or its socket
  double cutUntil_ = 0;      // Blip: no way back before this
  SyncedLoads loads_;
  std::deque<Pending> inbox_;
};

}  // namespace platform::net
