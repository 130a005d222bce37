/*
 * Clients call straight into the server, and what a client is to hear goes through Send into its
 * `arrivals_` with a due time on the shared clock. Receive hands it out once Advance has moved the
 * clock that far. News of a broken link goes into `notices_` instead, which is read first and
 * without delay. A client cut off in a full room stays among the players with `away_` set, until
 * ComeBack or GiveUp ends that state. Rooms are looked up by id at each use, and id 0 means no
 * room.
 */
#include "platform/headless/MemoryRoomServer.h"

#include <algorithm>

namespace platform::headless {

using Kind = RoomEvent::Kind;

// --- Server ---

MemoryRoomServer::~MemoryRoomServer() {
  // A client may outlive the server, so its methods test `server_` before using it.
  for (MemoryRoomClient* client : clients_) client->server_ = nullptr;
}

void MemoryRoomServer::Detach(MemoryRoomClient& client) {
  // Leaves the room first, so that the other player is told and the room keeps no pointer to a
  // client about to go.
  Exit(client);
  std::erase(clients_, &client);
}

MemoryRoomServer::Room* MemoryRoomServer::FindRoom(int id) {
  auto it = std::find_if(rooms_.begin(), rooms_.end(), [id](const auto& r) { return r->id == id; });
  return it == rooms_.end() ? nullptr : it->get();
}

MemoryRoomServer::Room* MemoryRoomServer::FindRoom(const std::string& name) {
  auto it =
      std::find_if(rooms_.begin(), rooms_.end(), [&](const auto& r) { return r->name == name; });
  return it == rooms_.end() ? nullptr : it->get();
}

MemoryRoomServer::Room& MemoryRoomServer::NewRoom(std::string name, const RoomSettings& settings,
                                                  MemoryRoomClient& host) {
  // Ids start at 1 because a client's `roomId_` of 0 means no room. Named rooms use up ids too: an
  // unnamed room made after one named room is "room-2".
  int id = nextRoomId_++;
  if (name.empty()) name = "room-" + std::to_string(id);
  rooms_.push_back(std::make_unique<Room>());
  Room& room = *rooms_.back();
  room.id = id;
  room.name = std::move(name);
  room.settings = settings;
  room.host = &host;
  // Queued before Enter, so the host hears kRoomCreated ahead of kJoinedRoom.
  SendEvent(host, RoomEvent::Of(Kind::kRoomCreated));
  Enter(room, host);
  return room;
}

void MemoryRoomServer::Advance(double seconds) {
  now_ += seconds;
  GiveUpKeptSeats();
  for (MemoryRoomClient* client : std::vector<MemoryRoomClient*>(clients_)) {
    if (!client->away_) continue;
    // A return counts only if the clock is still inside the window. Cut at 0 with a window of 20
    // and a return at 5, a device comes back on Advance(6), but a single Advance(30) passes both
    // times and gives the seat up.
    if (client->away_->returnAt >= 0 && client->away_->returnAt <= now_ &&
        now_ < client->away_->until) {
      ComeBack(*client);
    } else if (client->away_->until <= now_) {
      GiveUp(*client);
    }
  }
}

void MemoryRoomServer::TellOthers(MemoryRoomClient& client, const RoomEvent& event) {
  Room* room = FindRoom(client.roomId_);
  if (!room) return;
  for (MemoryRoomClient* other : room->players) {
    if (other != &client) SendEvent(*other, event);
  }
}

RoomEvent MemoryRoomServer::Away() const {
  RoomEvent away = RoomEvent::Of(Kind::kOpponentAway);
  // The event carries the window's length in whole seconds; a fraction is cut off.
  away.code = int(window_);
  return away;
}

void MemoryRoomServer::GoAway(MemoryRoomClient& client, double returnAt) {
  client.away_ = MemoryRoomClient::Away{now_ + window_, returnAt, {}};
  // Goes to `notices_` because Receive holds back `arrivals_` for as long as `away_` is set.
  client.notices_.push_back(RoomEvent::Of(Kind::kReconnecting));
  TellOthers(client, Away());
}

void MemoryRoomServer::ComeBack(MemoryRoomClient& client) {
  // Taken out before the reset, which would destroy them with the rest of `away_`.
  std::vector<RoomMessage> calls = std::move(client.away_->calls);
  client.away_.reset();
  // As from a real server: what waited for the device arrives before the word that it is back.
  SendEvent(client, RoomEvent::Of(Kind::kReconnected));
  TellOthers(client, RoomEvent::Of(Kind::kOpponentBack));
  Room* room = FindRoom(client.roomId_);
  for (RoomMessage& call : calls) {
    // The waiting calls go out in the order they were made, after kOpponentBack, and their delay
    // counts from now.
    if (room) SendToRoom(*room, client, call.call.target, std::move(call));
  }
}

// The window is over: the seat goes, and what waited for the device with it.
void MemoryRoomServer::GiveUp(MemoryRoomClient& client) {
  client.away_.reset();
  client.arrivals_.clear();
  Exit(client);
  client.connected_ = false;
  client.connecting_ = false;
  client.notices_.push_back(RoomEvent::Disconnected(DisconnectCause::kConnectionLost));
}

void MemoryRoomServer::Enter(Room& room, MemoryRoomClient& client) {
  // Runs before the newcomer is added, so only those already there are told.
  for (MemoryRoomClient* other : room.players) {
    SendEvent(*other, RoomEvent::Of(Kind::kPlayerEntered));
  }
  room.players.push_back(&client);
  client.roomId_ = room.id;
  // Token, log and load count belong to one stay in one room; a log left from an earlier room
  // would be replayed if this seat were killed and resumed.
  client.token_ = NewToken();
  client.log_.clear();
  client.loads_.Reset();
  SendEvent(client, RoomEvent::Of(Kind::kJoinedRoom));
  // As on the real server, both seats hear that the room is full, whoever arrived first.
  if (room.players.size() > 1) {
    // Stays set after a player leaves, so the one who remains still keeps a seat when its link
    // drops.
    room.full = true;
    SendEvent(client, RoomEvent::Of(Kind::kPlayerEntered));
  }
}

void MemoryRoomServer::Exit(MemoryRoomClient& client) {
  Room* room = FindRoom(client.roomId_);
  client.roomId_ = 0;
  if (!room) return;
  std::erase(room->players, &client);
  for (MemoryRoomClient* other : room->players) {
    SendEvent(*other, RoomEvent::Of(Kind::kPlayerLeft));
  }
  // A kept seat counts as taken, so the room outlives its last connected player while a killed
  // device may still return.
  if (room->Seats() == 0) std::erase_if(rooms_, [room](const auto& r) { return r.get() == room; });
}

void MemoryRoomServer::Drop(MemoryRoomClient& client) { Blip(client, -1); }

void MemoryRoomServer::Blip(MemoryRoomClient& client, double seconds) {
  if (!client.connected_ && !client.connecting_) return;
  // A second cut while away changes nothing: the first window and return time stand.
  if (client.away_) return;
  Room* room = FindRoom(client.roomId_);
  // The return is stored as a time on the clock: a blip of 5 s at 10 returns at 15, and -1 means
  // it never does.
  if (room && room->full) return GoAway(client, seconds < 0 ? -1 : now_ + seconds);
  // Outside a full room no seat is kept, so the link is lost at once and `seconds` plays no part.
  Exit(client);
  client.connected_ = false;
  client.connecting_ = false;
  SendEvent(client, RoomEvent::Disconnected(DisconnectCause::kConnectionLost));
}

void MemoryRoomServer::SendToRoom(Room& room, MemoryRoomClient& sender, CallTarget target,
                                  RoomMessage message) {
  for (MemoryRoomClient* player : room.players) {
    bool self = player == &sender;
    if (self && target == CallTarget::kOther && !echoCallsForTheOther_) continue;
    // Each player gets its own copy because `fromThisDevice` differs between sender and receiver.
    RoomMessage copy = message;
    copy.call.fromThisDevice = self;
    Send(*player, std::move(copy), room.id);
  }
  LogForKeptSeats(room, message, 0);
}

void MemoryRoomServer::Send(MemoryRoomClient& to, RoomMessage message, int roomId, int loadNumber) {
  double due = now_ + delay_ + to.delay_;
  // Nothing overtakes what was sent before. A message due at 5 holds back a later one that a
  // shortened delay would make due at 1: both arrive at 5, in order.
  if (!to.arrivals_.empty()) due = std::max(due, to.arrivals_.back().due);
  // Logged before the message is moved away below. Events are left out, since Resume sends its own
  // around the replayed calls and loads.
  if (message.kind != RoomMessage::Kind::kEvent) to.log_.push_back({message, roomId, loadNumber});
  to.arrivals_.push_back({due, std::move(message), roomId, loadNumber});
}

void MemoryRoomServer::SetDelay(MemoryRoomClient& to, double seconds) { to.delay_ = seconds; }

std::vector<MemoryRoomServer::RoomView> MemoryRoomServer::Rooms() const {
  std::vector<RoomView> views;
  for (const auto& room : rooms_) {
    auto keptHost = std::find_if(room->kept.begin(), room->kept.end(),
                                 [](const KeptSeat& seat) { return seat.host; });
    // A killed host's seat names it while kept; given up, the room has no host.
    std::string host = room->host                     ? room->host->name()
                       : keptHost != room->kept.end() ? keptHost->name
                                                      : "";
    RoomView view{room->name, room->settings.visible, room->open, {}, host};
    for (const MemoryRoomClient* player : room->players) view.players.push_back(player->name());
    views.push_back(std::move(view));
  }
  return views;
}

// --- Client ---

MemoryRoomClient::MemoryRoomClient(MemoryRoomServer& server, std::string name)
    : server_(&server), name_(std::move(name)) {
  server.Attach(*this);
}

MemoryRoomClient::~MemoryRoomClient() {
  if (server_) server_->Detach(*this);
}

void MemoryRoomClient::Connect(const std::string&) {
  if (!server_ || connected_ || connecting_) return;
  if (server_->refuse_) {
    server_->SendEvent(*this, RoomEvent::Disconnected(DisconnectCause::kRefused));
    return;
  }
  // The client counts as connected only when it receives the event queued here, where Note
  // switches the flags.
  connecting_ = true;
  server_->SendEvent(*this, RoomEvent::Of(Kind::kConnectedAndReady));
}

void MemoryRoomClient::Disconnect() {
  if (!server_ || (!connected_ && !connecting_)) return;
  // Must be cleared, or Receive would keep holding back the kRequested event queued below. Calls
  // still waiting in it are lost.
  away_.reset();
  server_->Exit(*this);
  connected_ = false;
  connecting_ = false;
  server_->SendEvent(*this, RoomEvent::Disconnected(DisconnectCause::kRequested));
}

void MemoryRoomClient::JoinRandomOrCreateRoom(const RoomSettings& settings) {
  if (!connected_ || InRoom()) return;
  for (const auto& room : server_->rooms_) {
    // Seats includes kept ones, so matchmaking does not give away a killed player's place. The
    // oldest room that fits is taken.
    bool joinable =
        room->settings.visible && room->open && int(room->Seats()) < room->settings.maxPlayers;
    if (joinable) {
      server_->Enter(*room, *this);
      return;
    }
  }
  server_->NewRoom("", settings, *this);
}

void MemoryRoomClient::CreateRoom(const std::string& name, const RoomSettings& settings) {
  if (!connected_ || InRoom()) return;
  // An empty name fails with the same code as a taken one; only matchmaking gets a generated name.
  if (name.empty() || server_->FindRoom(name)) {
    server_->SendEvent(*this,
                       RoomEvent::Failed(Kind::kCreateRoomFailed, MemoryRoomServer::kNameTaken,
                                         "the room name is taken"));
    return;
  }
  server_->NewRoom(name, settings, *this);
}

void MemoryRoomClient::JoinRoom(const std::string& name) {
  if (!connected_ || InRoom()) return;
  MemoryRoomServer::Room* room = server_->FindRoom(name);
  auto fail = [this](int code, const char* message) {
    server_->SendEvent(*this, RoomEvent::Failed(Kind::kJoinRoomFailed, code, message));
  };
  if (!room) return fail(MemoryRoomServer::kRoomMissing, "no room of that name");
  // The order of the checks picks the code: a room both full and closed reports kRoomFull.
  if (int(room->Seats()) >= room->settings.maxPlayers) {
    return fail(MemoryRoomServer::kRoomFull, "the room is full");
  }
  if (!room->open) return fail(MemoryRoomServer::kRoomClosed, "the room is closed");
  server_->Enter(*room, *this);
}

bool MemoryRoomClient::IsHost() const {
  MemoryRoomServer::Room* room = server_ ? server_->FindRoom(roomId_) : nullptr;
  return room && room->host == this;
}

void MemoryRoomClient::CloseRoom() {
  if (IsHost()) server_->FindRoom(roomId_)->open = false;
}

void MemoryRoomClient::LeaveRoom() {
  if (!InRoom()) return;
  // No link to ask over: the leave is heard here, and the seat goes at once.
  away_.reset();
  server_->Exit(*this);
  server_->SendEvent(*this, RoomEvent::Of(Kind::kLeftRoom));
}

void MemoryRoomClient::LoadScreenSynced(const std::string& screen) {
  // Runs before the host check, so a guest's own loads go through `loads_` as well; only the
  // host's are sent on.
  int number = loads_.Local();
  if (!IsHost()) return;
  MemoryRoomServer::Room& room = *server_->FindRoom(roomId_);
  for (MemoryRoomClient* player : room.players) {
    if (player == this) continue;
    server_->Send(*player, RoomMessage::LoadScreen(screen), roomId_, number);
  }
  server_->LogForKeptSeats(room, RoomMessage::LoadScreen(screen), number);
}

void MemoryRoomClient::SendCall(CallTarget target, const std::string& method,
                                const CallArgs& args) {
  MemoryRoomServer::Room* room = server_ ? server_->FindRoom(roomId_) : nullptr;
  if (!room) return;
  RoomMessage call = RoomMessage::Of(RemoteCall{method, args, false, target});
  // Kept until ComeBack sends them; if the window ends first, GiveUp discards them.
  if (away_) return away_->calls.push_back(std::move(call));
  server_->SendToRoom(*room, *this, target, std::move(call));
}

bool MemoryRoomClient::Deliverable(const Arrival& arrival) {
  if (arrival.message.kind == RoomMessage::Kind::kEvent) return true;
  // A call or load sent in a room this device has since left is dropped, even if it has entered
  // another. Events carry no room and always pass.
  if (arrival.roomId != roomId_) return false;
  if (arrival.message.kind != RoomMessage::Kind::kLoadScreen) return true;
  return screenSync_ && loads_.TakeRemote(arrival.loadNumber);
}

void MemoryRoomClient::Note(const RoomEvent& event) {
  // Testing `connecting_` keeps a late event from connecting a client that was dropped or
  // disconnected while its connection was under way.
  if (event.kind == RoomEvent::Kind::kConnectedAndReady && connecting_) {
    connecting_ = false;
    connected_ = true;
  }
}

std::optional<RoomMessage> MemoryRoomClient::Receive() {
  if (!notices_.empty()) {
    RoomEvent notice = std::move(notices_.front());
    notices_.pop_front();
    return RoomMessage::Of(std::move(notice));
  }
  if (away_) return std::nullopt;
  double now = server_ ? server_->now() : 0;
  // Send keeps due times in rising order, so looking at the front is enough. An undeliverable
  // arrival is skipped and the next due one tried in the same call.
  while (!arrivals_.empty() && arrivals_.front().due <= now) {
    Arrival arrival = std::move(arrivals_.front());
    arrivals_.pop_front();
    if (!Deliverable(arrival)) continue;
    if (arrival.message.kind == RoomMessage::Kind::kEvent) Note(arrival.message.event);
    return std::move(arrival.message);
  }
  return std::nullopt;
}

std::optional<double> MemoryRoomClient::NextArrival() {
  if (!notices_.empty()) return 0.0;
  if (away_ && server_) {
    // While away nothing in `arrivals_` can be received, so the next moment of interest is the
    // return or the end of the window, whichever is first: at 12, with a return at 15 and the end
    // at 30, the answer is 3.
    double next = away_->returnAt >= 0 ? std::min(away_->returnAt, away_->until) : away_->until;
    return std::max(0.0, next - server_->now());
  }
  if (arrivals_.empty() || !server_) return std::nullopt;
  return std::max(0.0, arrivals_.front().due - server_->now());
}

}  // namespace platform::headless
