#pragma once
// An in-memory room server that links several headless devices in one process, on one shared
// clock. It keeps the rules of a real room service: the creator is the host, random matchmaking
// never finds a hidden room, a taken name fails creation, a missing, full or closed room fails
// joining, a call to both devices comes back to its sender too, and everything a device receives
// arrives in the order it was sent. Once both players have been in a room, a device whose link
// drops keeps its seat for the reconnection window: what it is sent and what it sends wait, and
// arrive in order and once when it is back. A device whose process ends without a word (killed)
// leaves its seat kept for the window as well, with everything the seat was sent in the room, for
// a later run to take back with the seat's newest token. Tests can drop or kill a device, delay
// delivery (to all or to one device) and refuse connections.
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
  // The same for what is sent to one device alone (as a slow link of its own).
  void SetDelay(MemoryRoomClient& to, double seconds);
  void RefuseConnections(bool refuse) { refuse_ = refuse; }
  void EchoCallsForTheOther(bool echo) { echoCallsForTheOther_ = echo; }
  void Drop(MemoryRoomClient& client);
  // The device's link is cut and comes back after `seconds` (a drop if it is not in a full room).
  void Blip(MemoryRoomClient& client, double seconds);
  void SetWindow(double seconds) { window_ = seconds; }
  // The device's process ends without a leave: in a full room its seat is kept for the window;
  // elsewhere it is a drop.
  void Kill(MemoryRoomClient& client);

  std::vector<RoomView> Rooms() const;

 private:
  friend class MemoryRoomClient;
  struct Logged {
    RoomMessage message;
    int roomId;
    int loadNumber;
  };
  // A killed device's seat, while the window lasts.
  struct KeptSeat {
    std::string token;
    std::string name;
    bool host = false;
    int loads = 0;
    double until = 0;
    std::vector<Logged> log;  // everything the seat was sent in the room
  };
  struct Room {
    int id = 0;
    std::string name;
    RoomSettings settings;
    bool open = true;
    std::vector<MemoryRoomClient*> players;
    MemoryRoomClient* host = nullptr;
    bool full = false;  // both players have been in it
    std::vector<KeptSeat> kept;
    std::size_t Seats() const { return players.size() + kept.size(); }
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
  void LogForKeptSeats(Room& room, const RoomMessage& message, int loadNumber);
  void SendEvent(MemoryRoomClient& to, RoomEvent event) {
    Send(to, RoomMessage::Of(std::move(event)));
  }
  void TellOthers(MemoryRoomClient& client, const RoomEvent& event);
  void GoAway(MemoryRoomClient& client, double returnAt);
  void ComeBack(MemoryRoomClient& client);
  void GiveUp(MemoryRoomClient& client);
  RoomEvent Away() const;
  void GiveUpKeptSeats();
  // A later run takes a killed device's seat back; false when no seat has that token.
  bool Resume(MemoryRoomClient& client, const std::string& token);
  std::string NewToken() { return "seat-" + std::to_string(nextToken_++); }

  double now_ = 0;
  double delay_ = 0;
  double window_ = kWindowSeconds;
  bool refuse_ = false;
  bool echoCallsForTheOther_ = false;
  int nextRoomId_ = 1;
  int nextToken_ = 1;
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
  // The seat is its token, renewed whenever a later run takes it back.
  std::string KeptSeat() const override;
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
  std::string token_;
  std::vector<MemoryRoomServer::Logged> log_;  // calls and loads sent to this seat in its room
  double delay_ = 0;
  SyncedLoads loads_;
  std::deque<Arrival> arrivals_;
};

}  // namespace platform::headless
