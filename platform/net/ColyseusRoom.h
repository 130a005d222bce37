#pragma once
// The room service over the room server's protocol: HTTP matchmaking, then one WebSocket per
// room. "anyone" rooms are found by random matchmaking, "friend" rooms by the id made of their
// name. The server tells each player its seat (seat 0, the creator, is the host), relays calls
// stamped with the sender's seat, the host's screen loads, and players entering and leaving.
// Everything runs when polled from the main loop; every failure becomes one of the room events.
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/RoomService.h"
#include "platform/SyncedLoads.h"
#include "platform/net/ColyseusFrames.h"
#include "platform/net/Transport.h"

namespace platform::net {

class ColyseusRoom : public RoomService {
 public:
  // `serverUrl` is the server's ws:// or wss:// address; matchmaking uses http:// or https://.
  ColyseusRoom(std::unique_ptr<Transport> transport, std::string serverUrl);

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
  bool InRoom() const override { return state_ == State::kInRoom; }
  bool IsHost() const override { return InRoom() && host_; }
  void CloseRoom() override;
  void LeaveRoom() override;

  void LoadScreenSynced(const std::string& screen) override;
  void SendCall(CallTarget target, const std::string& method, const CallArgs& args) override;

  std::optional<RoomMessage> Receive() override;
  std::optional<double> NextArrival() override;

  // Closes the connection as a broken network would (tests and tools).
  void DropConnection() { transport_->Close(); }

 private:
  enum class State { kOffline, kProbing, kReady, kMatching, kJoining, kInRoom, kLeaving };
  // What the pending matchmaking request is for, so a failure is reported as the right event.
  enum class Request { kRandom, kCreate, kJoin };
  struct Pending {
    RoomMessage message;
    int loadNumber = 0;
  };

  void Matchmake(Request request, const std::string& path, nlohmann::json options);
  void PumpTransport();
  void Handle(const TransportEvent& event);
  void OnHttpReply(const TransportEvent& event);
  void OnSeatReserved(const nlohmann::json& reply);
  void OnFrame(const std::string& bytes);
  void OnMessage(const ServerFrame& frame);
  void OnSocketClosed();
  void FailRequest(int code, const std::string& text);
  void Lose(DisconnectCause cause);
  void Push(RoomEvent event) { inbox_.push_back({RoomMessage::Of(std::move(event))}); }
  void Send(const std::string& type, const nlohmann::json& payload);

  std::unique_ptr<Transport> transport_;
  std::string socketBase_;  // ws://host:port
  std::string httpBase_;    // http://host:port
  std::string version_;
  State state_ = State::kOffline;
  Request request_ = Request::kRandom;
  bool screenSync_ = false;
  bool host_ = false;
  int seat_ = -1;
  bool shutdownNotice_ = false;
  SyncedLoads loads_;
  std::deque<Pending> inbox_;
};

}  // namespace platform::net
