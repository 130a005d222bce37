/*
 * Drives a room session from polled transport events: requests go out as HTTP posts or socket
 * frames, and what comes back is queued in inbox_ as events and messages. state_ decides what a
 * reply, frame or close means, so the same event can be a failure, a normal end or nothing at all.
 * Receive, NextArrival and WatchArrivals each pump the transport first, but only Receive empties
 * the queue. Matchmaking needs kReady, which a successful Connect gives, and a first join is
 * complete only when the seat message has set the numbering back to its start.
 */
#include "platform/net/ColyseusRoom.h"

#include <chrono>

#include "platform/net/BoundedJson.h"
#include "platform/net/ServerMessages.h"

namespace platform::net {

namespace {

using Kind = RoomEvent::Kind;
using nlohmann::json;

// While connected the frame loop looks at the network this often: a few wake-ups a second.
constexpr double kPollSeconds = 0.05;
constexpr int kHttpOk = 200;
constexpr int kServerBusy = 503;
// From asking for a seat to sitting in the room; each step has its own timeout as well.
constexpr double kJoinSeconds = 20;

// "ws://host:port" becomes "http://host:port", "wss://..." becomes "https://...".
std::string HttpBaseOf(const std::string& socketBase) {
  if (socketBase.rfind("wss://", 0) == 0) return "https://" + socketBase.substr(6);
  if (socketBase.rfind("ws://", 0) == 0) return "http://" + socketBase.substr(5);
  return socketBase;
}

std::string WithoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// A float is cut toward zero, so 2.9 goes out as 2 and -2.9 as -2; an argument that is neither int
// nor float goes out as 0.
int IntOf(const CallArg& arg) {
  if (const int* v = std::get_if<int>(&arg)) return *v;
  if (const float* f = std::get_if<float>(&arg)) return int(*f);
  return 0;
}

}  // namespace

ColyseusRoom::Clock ColyseusRoom::SteadyClock() {
  return [] {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is set, so deadlines keep their length.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
}

// httpBase_ is made from the member socketBase_, not from the moved-from parameter, so socketBase_
// must stay declared before it in the class.
ColyseusRoom::ColyseusRoom(std::unique_ptr<Transport> transport, std::string serverUrl, Clock clock)
    : transport_(std::move(transport)),
      socketBase_(WithoutTrailingSlash(std::move(serverUrl))),
      httpBase_(HttpBaseOf(socketBase_)),
      clock_(std::move(clock)) {}

void ColyseusRoom::Connect(const std::string& gameVersion) {
  if (state_ != State::kOffline) return;
  version_ = gameVersion;
  state_ = State::kProbing;
  transport_->Get(httpBase_ + "/health");
}

void ColyseusRoom::Disconnect() {
  if (state_ == State::kOffline) return;
  // Going offline before closing means a close event polled later falls to the default case of
  // OnSocketClosed and reports nothing more.
  state_ = State::kOffline;
  transport_->Close();
  Push(RoomEvent::Disconnected(DisconnectCause::kRequested));
}

void ColyseusRoom::JoinRandomOrCreateRoom(const RoomSettings&) {
  Matchmake(Request::kRandom, "/matchmake/joinOrCreate/anyone", {{"version", version_}});
}

void ColyseusRoom::CreateRoom(const std::string& name, const RoomSettings&) {
  Matchmake(Request::kCreate, "/matchmake/create/friend", {{"name", name}, {"version", version_}});
}

void ColyseusRoom::JoinRoom(const std::string& name) {
  Matchmake(Request::kJoin, "/matchmake/joinById/" + FriendRoomId(name), {{"version", version_}});
}

// One request at a time: outside kReady the call does nothing. request_ must be set for
// FailRequest to choose the right event, and the one deadline covers both kMatching and kJoining:
// asked at 100, it runs out after 120.
void ColyseusRoom::Matchmake(Request request, const std::string& path, json options) {
  if (state_ != State::kReady) return;
  state_ = State::kMatching;
  request_ = request;
  joinDeadline_ = clock_() + kJoinSeconds;
  transport_->Post(httpBase_ + path, options.dump());
}

void ColyseusRoom::CloseRoom() {
  if (IsHost()) Send("close", nullptr);
}

void ColyseusRoom::LeaveRoom() {
  if (state_ == State::kReconnecting) {
    // No link to ask over: the seat goes when its window is over.
    transport_->Close();
    // A rejoin reply that comes while the state is kReady is dropped by OnHttpReply.
    state_ = State::kReady;
    return Push(RoomEvent::Of(Kind::kLeftRoom));
  }
  if (!InRoom()) return;
  // The room is left only when the socket closes: OnSocketClosed then returns to kReady and
  // reports it. Until then InRoom() is already false and room messages are ignored.
  state_ = State::kLeaving;
  transport_->Send(LeaveRequest());
}

void ColyseusRoom::LoadScreenSynced(const std::string& screen) {
  // Counted on a guest as well as on the host, though only the host tells the server.
  loads_.Local();
  if (IsHost()) Send("load", {{"screen", screen}});
}

// Numbered and kept, so a call the server never took is sent again after a drop; while the
// link is down it only waits.
void ColyseusRoom::SendCall(CallTarget target, const std::string& method, const CallArgs& args) {
  if (!InRoom()) return;
  json values = json::array();
  for (const CallArg& arg : args) values.push_back(IntOf(arg));
  int number = sent_.Next();
  std::string frame = RoomData("call", {{"m", method},
                                        {"t", target == CallTarget::kAll ? "all" : "other"},
                                        {"a", values},
                                        {"c", number}});
  // While reconnecting the frame is only kept, and OnResumed sends it later: if the server has
  // taken 7, frames 8 and 9 go out again. Keep moves the frame away, so it must come after this
  // send.
  if (state_ == State::kInRoom) transport_->Send(frame);
  sent_.Keep(number, std::move(frame));
}

void ColyseusRoom::Send(const std::string& type, const json& payload) {
  transport_->Send(RoomData(type, payload));
}

// Waiting events are handled before the clock is looked at, so a seat message that has already
// arrived still wins over a join deadline that has just passed.
void ColyseusRoom::PumpTransport() {
  while (std::optional<TransportEvent> event = transport_->Poll()) Handle(*event);
  if (state_ == State::kReconnecting) TryRejoin();
  bool joining = state_ == State::kMatching || state_ == State::kJoining;
  if (joining && clock_() > joinDeadline_) Lose(DisconnectCause::kConnectionLost);
}

std::optional<RoomMessage> ColyseusRoom::Receive() {
  PumpTransport();
  while (!inbox_.empty()) {
    Pending next = std::move(inbox_.front());
    inbox_.pop_front();
    bool load = next.message.kind == RoomMessage::Kind::kLoadScreen;
    // A screen load that is switched off or that loads_ does not accept is dropped, and the loop
    // goes on to the next message, so it never looks like an empty queue.
    if (!load || (screenSync_ && loads_.TakeRemote(next.loadNumber))) return next.message;
  }
  return std::nullopt;
}

std::optional<double> ColyseusRoom::NextArrival() {
  PumpTransport();
  if (!inbox_.empty()) return 0.0;
  // IsConnected() is false while probing, so polling during the health check depends on Busy().
  if (transport_->Busy() || IsConnected()) return kPollSeconds;
  return std::nullopt;
}

std::optional<ArrivalWatch> ColyseusRoom::WatchArrivals() {
  PumpTransport();
  // Bringing a link back is timed by this service's own clock, so it keeps being looked at.
  if (!inbox_.empty() || state_ == State::kReconnecting) return std::nullopt;
  return transport_->Watch();
}

void ColyseusRoom::Handle(const TransportEvent& event) {
  switch (event.kind) {
    case TransportEvent::Kind::kHttpReply:
      OnHttpReply(event);
      break;
    case TransportEvent::Kind::kHttpFailed:
      // A failed request costs only one attempt while reconnecting, but ends the connection while
      // probing or matching. In other states it belongs to nothing pending and is ignored.
      if (state_ == State::kReconnecting) {
        RejoinFailed();
      } else if (state_ == State::kProbing) {
        state_ = State::kOffline;
        Push(RoomEvent::Disconnected(DisconnectCause::kRefused));
      } else if (state_ == State::kMatching) {
        Lose(DisconnectCause::kConnectionLost);
      }
      break;
    case TransportEvent::Kind::kSocketOpen:
      break;
    case TransportEvent::Kind::kSocketMessage:
      OnFrame(event.body);
      break;
    case TransportEvent::Kind::kSocketClosed:
      OnSocketClosed();
      break;
  }
}

void ColyseusRoom::OnHttpReply(const TransportEvent& event) {
  if (state_ == State::kReconnecting) return OnRejoinReply(event);
  if (state_ == State::kProbing) {
    bool up = event.status == kHttpOk;
    state_ = up ? State::kReady : State::kOffline;
    Push(up ? RoomEvent::Of(Kind::kConnectedAndReady)
            : RoomEvent::Disconnected(DisconnectCause::kRefused));
    return;
  }
  if (state_ != State::kMatching) return;
  // Checked before the body is parsed, so a busy server is reported as closed whatever its reply
  // holds.
  if (event.status == kServerBusy) return Lose(DisconnectCause::kServerClosed);
  std::optional<json> reply = ParseBoundedJson(event.body);
  if (event.status != kHttpOk || !reply || !reply->is_object()) {
    return FailRequest(event.status, "the server's reply is not one of matchmaking");
  }
  // Only a reply with status 200 gets here, so a matchmaking error is read from the body, not from
  // the status. One that does not have the expected shape ends the connection.
  if (reply->contains("error")) {
    std::optional<MatchmakingError> error = ReadMatchmakingError(*reply);
    if (!error) return Lose(DisconnectCause::kConnectionLost);
    return FailRequest(error->code, error->text);
  }
  std::optional<SeatReservation> seat = ReadSeatReservation(*reply);
  if (!seat) return Lose(DisconnectCause::kConnectionLost);
  OnSeatReserved(*seat);
}

void ColyseusRoom::OnSeatReserved(const SeatReservation& seat) {
  // A fresh Seat clears the token, window and full flag of an earlier room.
  room_ = Seat{};
  room_.base = socketBase_;
  if (!seat.publicAddress.empty()) {
    room_.base = socketBase_.substr(0, socketBase_.find("://") + 3) + seat.publicAddress;
  }
  room_.processId = seat.processId;
  room_.roomId = seat.roomId;
  room_.sessionId = seat.sessionId;
  state_ = State::kJoining;
  OpenSocket("");
}

// The query follows "?sessionId=", so anything passed here must begin with "&".
void ColyseusRoom::OpenSocket(const std::string& query) {
  transport_->Open(room_.base + "/" + room_.processId + "/" + room_.roomId +
                   "?sessionId=" + room_.sessionId + query);
}

void ColyseusRoom::OnFrame(const std::string& bytes) {
  if (state_ == State::kOffline || state_ == State::kReady) return;
  ServerFrame frame = DecodeServerFrame(bytes);
  switch (frame.kind) {
    case ServerFrame::Kind::kJoined:
      OnJoined(frame);
      break;
    case ServerFrame::Kind::kError:
      if (state_ == State::kJoining) FailRequest(frame.errorCode, frame.errorText);
      break;
    case ServerFrame::Kind::kMessage:
      if (!OnMessage(frame)) Lose(DisconnectCause::kConnectionLost);
      break;
    case ServerFrame::Kind::kMalformed:
      Lose(DisconnectCause::kConnectionLost);
      break;
    case ServerFrame::Kind::kUnknown:
      break;
  }
}

void ColyseusRoom::OnJoined(const ServerFrame& frame) {
  // A join counts only when one is awaited: the first one, or that of a rejoin attempt still under
  // way.
  if (state_ != State::kJoining && !(state_ == State::kReconnecting && attempting_)) return;
  // The next rejoin must present this token, as the server refuses any but the newest. After a
  // first join the state stays kJoining until the seat message comes.
  room_.token = frame.token;
  transport_->Send(JoinAcknowledgement());
  if (state_ == State::kReconnecting) OnRejoined();
}

// Runs on a first join only. A rejoin skips it, so the numbering and the kept frames survive a
// drop.
void ColyseusRoom::OnSeat(const SeatMessage& seat) {
  seat_ = seat.seat;
  host_ = seat_ == kHostSeat;
  room_.windowSeconds = seat.windowSeconds;
  room_.full = false;
  shutdownNotice_ = false;
  loads_.Reset();
  arrivals_.Reset();
  sent_.Reset();
  state_ = State::kInRoom;
  if (host_) Push(RoomEvent::Of(Kind::kRoomCreated));
  Push(RoomEvent::Of(Kind::kJoinedRoom));
}

bool ColyseusRoom::OnMessage(const ServerFrame& frame) {
  const json& p = frame.payload;
  // In any other state a seat message is ignored, so it cannot reset the counters in the middle of
  // a game.
  if (frame.type == "seat" && state_ == State::kJoining) {
    std::optional<SeatMessage> seat = ReadSeat(p);
    if (seat) OnSeat(*seat);
    return seat.has_value();
  }
  // Once the server has said it shuts down, the other player's leaving is no result.
  if (state_ != State::kInRoom || shutdownNotice_) return true;
  if (frame.type == "shutdown") {
    shutdownNotice_ = true;
    return true;
  }
  if (frame.type == "call" || frame.type == "load") return OnRelayed(frame);
  if (frame.type == "entered" || frame.type == "left" || frame.type == "back") {
    if (!p.is_object()) return false;
    // From here on a dropped link leads to a rejoin, and KeptSeat has something to give, provided
    // the window is above zero.
    if (frame.type == "entered") room_.full = true;
    Push(RoomEvent::Of(frame.type == "entered" ? Kind::kPlayerEntered
                       : frame.type == "left"  ? Kind::kPlayerLeft
                                               : Kind::kOpponentBack));
  } else if (frame.type == "away") {
    std::optional<int> seconds = ReadCount(p, "seconds");
    if (!seconds) return false;
    RoomEvent away = RoomEvent::Of(Kind::kOpponentAway);
    away.code = *seconds;
    Push(std::move(away));
  } else if (frame.type == "resumed") {
    std::optional<int> taken = ReadCount(p, "c");
    if (!taken) return false;
    OnResumed(*taken);
  }
  // A type not known here is passed over and does not end the connection.
  return true;
}

// A call or a screen load, numbered by the server.
bool ColyseusRoom::OnRelayed(const ServerFrame& frame) {
  std::optional<int> q = ReadSequence(frame.payload);
  if (!q) return false;
  if (frame.type == "call") {
    // The content is checked before the number is used, so a misshapen message never moves the
    // sequence on.
    std::optional<RemoteCall> call = ReadCall(frame.payload, seat_);
    if (call) OnNumbered(*q, {RoomMessage::Of(std::move(*call))});
    return call.has_value();
  }
  std::optional<ScreenLoad> load = ReadScreenLoad(frame.payload);
  if (load) OnNumbered(*q, {RoomMessage::LoadScreen(load->screen), load->number});
  return load.has_value();
}

// In order and once; a server that numbers nothing is taken as it comes.
void ColyseusRoom::OnNumbered(int number, Pending pending) {
  if (number <= 0) return inbox_.push_back(std::move(pending));
  // With 4 applied, 6 waits; when 5 comes, 5 and 6 are queued together, and a second 5 adds
  // nothing.
  for (Pending& ready : arrivals_.Take(number, std::move(pending))) {
    inbox_.push_back(std::move(ready));
  }
}

void ColyseusRoom::OnSocketClosed() {
  switch (state_) {
    case State::kLeaving:
      state_ = State::kReady;
      Push(RoomEvent::Of(Kind::kLeftRoom));
      break;
    case State::kJoining:
      FailRequest(0, "the room closed before it could be joined");
      break;
    case State::kInRoom:
      // Comes before the rejoin check, since a full room would otherwise try to return to a server
      // that is shutting down.
      if (shutdownNotice_) return Lose(DisconnectCause::kServerClosed);
      if (room_.full && room_.windowSeconds > 0) return BeginRejoin();
      Lose(DisconnectCause::kConnectionLost);
      break;
    case State::kReconnecting:
      // Does nothing between attempts, so a late close does not lengthen the wait again.
      RejoinFailed();
      break;
    default:
      break;
  }
}

// A failed create or join by name returns to kReady, so the player can try again without a new
// Connect; a failed random match goes offline.
void ColyseusRoom::FailRequest(int code, const std::string& text) {
  transport_->Close();
  if (request_ == Request::kRandom) return Lose(DisconnectCause::kConnectionLost);
  state_ = State::kReady;
  Kind kind = request_ == Request::kCreate ? Kind::kCreateRoomFailed : Kind::kJoinRoomFailed;
  Push(RoomEvent::Failed(kind, code, text));
}

void ColyseusRoom::Lose(DisconnectCause cause) {
  state_ = State::kOffline;
  transport_->Close();
  Push(RoomEvent::Disconnected(cause));
}

}  // namespace platform::net
