#pragma once
// An in-memory room server that links several headless devices in one process, on one shared
// clock. It keeps the rules of a real room service: the creator is the host, random matchmaking
// never finds a hidden room, a taken name fails creation, a missing, full or closed room fails
// joining, a call to both devices comes back to its sender too, and everything a device receives
// arrives in the order it was sent. Once both players have been in a room, a device whose link
// drops keeps its seat for the reconnection window: what it is sent and what it sends wait, and
// arrive in order and once when it is back. Tests can drop a device (for good or for a while),
// delay delivery and refuse connections.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/RoomService.h"
#include "platform/SyncedLoads.h"

namespace platform::headless {

class MemoryRoomClient;

class MemoryRoomServer {
 public:
  // Failure codes reported with kCreateRoomFailed and kJoinRoomFailed.
  static constexpr int kNameTaken = 32766;
  static constexpr int kRoomMissing = 32758;
  static constexpr int kRoomFull = 32765;
  static constexpr int kRoomClosed = 32764;

  struct RoomView {
    std::string name;
    bool visible;
    bool open;
    std::vector<std::string> players;
    std::string host;
  };

  MemoryRoomServer() = default;
  MemoryRoomServer(const MemoryRoomServer&) = delete;
  MemoryRoomServer& operator=(const MemoryRoomServer&) = delete;
  ~MemoryRoomServer();

  static constexpr double kWindowSeconds = 20;

  // The shared clock by which deliveries, returns and reconnection windows fall due.
  void Advance(double seconds);
  double now() const { return now_; }

  // Faults: everything sent from now on arrives `seconds` later (never overtaking what was sent
  // before); connection attempts are refused; a call meant for the other device comes back to its
  // sender as well; a device loses its connection.
  void SetDelay(double seconds) { delay_ = seconds; }
  void RefuseConnections(bool refuse) { refuse_ = refuse; }
  void EchoCallsForTheOther(bool echo) { echoCallsForTheOther_ = echo; }
  void Drop(MemoryRoomClient& client);
  // The device's link is cut and comes back after `seconds` (a drop if it is not in a full room).
  void Blip(MemoryRoomClient& client, double seconds);
  void SetWindow(double seconds) { window_ = seconds; }

  std::vector<RoomView> Rooms() const;

 private:
  friend class MemoryRoomClient;
  struct Room {
    int id = 0;
    std::string name;
    RoomSettings settings;
    bool open = true;
    std::vector<MemoryRoomClient*> players;
    MemoryRoomClient* host = nullptr;
    bool full = false;  // both players have been in it
  };

  void Attach(MemoryRoomClient& client) { clients_.push_back(&client); }
  void Detach(MemoryRoomClient& client);
  Room* FindRoom(int id);
  Room* FindRoom(const std::string& name);
  Room& NewRoom(std::string name, const RoomSettings& settings, MemoryRoomClient& host);
  void Enter(Room& room, MemoryRoomClient& client);
  // Takes the client out of its room, telling the others; frees the room when it empties.
  void Exit(MemoryRoomClient& client);
  void SendToRoom(Room& room, MemoryRoomClient& sender, CallTarget target, RoomMessage message);
  void Send(MemoryRoomClient& to, RoomMessage message, int roomId = 0, int loadNumber = 0);
  void SendEvent(MemoryRoomClient& to, RoomEvent event) {
    Send(to, RoomMessage::Of(std::move(event)));
  }
  void TellOthers(MemoryRoomClient& client, const RoomEvent& event);
  void GoAway(MemoryRoomClient& client, double returnAt);
  void ComeBack(MemoryRoomClient& client);
  void GiveUp(MemoryRoomClient& client);

  double now_ = 0;
  double delay_ = 0;
  double window_ = kWindowSeconds;
  bool refuse_ = false;
  bool echoCallsForTheOther_ = false;
  int nextRoomId_ = 1;
  std::vector<std::unique_ptr<Room>> rooms_;
  std::vector<MemoryRoomClient*> clients_;
};

// One device's connection to the in-memory server.
class MemoryRoomClient : public RoomService {
 public:
  MemoryRoomClient(MemoryRoomServer& server, std::string name);
  ~MemoryRoomClient() override;
  const std::string& name() const { return name_; }

  void SetAutomaticScreenSync(bool on) override { screenSync_ = on; }
  void Connect(const std::string& gameVersion) override;
  bool IsConnected() const override { return connected_; }
  bool IsConnectedAndReady() const override { return connected_; }
  void Disconnect() override;

  void JoinRandomOrCreateRoom(const RoomSettings& settings) override;
  void CreateRoom(const std::string& name, const RoomSettings& settings) override;
  void JoinRoom(const std::string& name) override;
  bool InRoom() const override { return roomId_ != 0; }
  bool IsHost() const override;
  void CloseRoom() override;
  void LeaveRoom() override;

  void LoadScreenSynced(const std::string& screen) override;
  void SendCall(CallTarget target, const std::string& method, const CallArgs& args) override;
  // This service keeps no seat for a later run: asking for one finds it gone.
  void ResumeSeat(const std::string& seat) override;

  std::optional<RoomMessage> Receive() override;
  std::optional<double> NextArrival() override;

 private:
  friend class MemoryRoomServer;
  struct Arrival {
    double due;
    RoomMessage message;
    int roomId;      // calls and screen loads belong to the room they were sent in
    int loadNumber;  // kLoadScreen: the host's count of synchronized loads
  };
  // Applies what an arriving event says about this device's own state.
  void Note(const RoomEvent& event);
  bool Deliverable(const Arrival& arrival);

  // While the link is down: when the seat is given up, when the link comes back (never when
  // negative), and the calls this device made meanwhile.
  struct Away {
    double until = 0;
    double returnAt = -1;
    std::vector<RoomMessage> calls;
  };

  MemoryRoomServer* server_;
  std::string name_;
  std::optional<Away> away_;
  std::deque<RoomEvent> notices_;  // about this device's own link, heard even while it is down
  bool connecting_ = false;
  bool connected_ = false;
  bool screenSync_ = false;
  int roomId_ = 0;
  SyncedLoads loads_;
  std::deque<Arrival> arrivals_;
};

}  // namespace platform::headless
