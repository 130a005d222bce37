/*
 * Drives the connection as a state machine: a health probe leads to ready, a matchmaking request
 * to a reserved seat, and a socket to the room. Calls from the game start a step and return. Its
 * result arrives when Receive or NextArrival drains the transport, which moves the state on and
 * fills inbox_. Replies and socket events that do not fit the current state are ignored, so
 * leftovers of an ended step do little harm. Setting the state before or after closing the
 * transport relies on this.
 */
#include "platform/net/ColyseusRoom.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

namespace {

using Kind = RoomEvent::Kind;
using nlohmann::json;

// While connected the frame loop looks at the network this often: a few wake-ups a second.
constexpr double kPollSeconds = 0.05;
constexpr int kHostSeat = 0;
constexpr int kHttpOk = 200;
constexpr int kServerBusy = 503;

// Ids from the server go into a URL; anything but [A-Za-z0-9_-] is refused.
bool IsId(const json& value) {
  if (!value.is_string()) return false;
  const std::string& s = value.get_ref<const std::string&>();
  // An empty id is refused too, as it would leave a gap in the URL's path.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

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

// Calls travel as whole numbers: a float loses its fraction (2.9 becomes 2, -2.9 becomes -2), and
// other argument types become 0.
int IntOf(const CallArg& arg) {
  if (const int* v = std::get_if<int>(&arg)) return *v;
  if (const float* f = std::get_if<float>(&arg)) return int(*f);
  return 0;
}

}  // namespace

// httpBase_ is computed from socketBase_, so socketBase_ must stay declared before it in the
// class.
ColyseusRoom::ColyseusRoom(std::unique_ptr<Transport> transport, std::string serverUrl)
    : transport_(std::move(transport)),
      socketBase_(WithoutTrailingSlash(std::move(serverUrl))),
      httpBase_(HttpBaseOf(socketBase_)) {}

void ColyseusRoom::Connect(const std::string& gameVersion) {
  if (state_ != State::kOffline) return;
  version_ = gameVersion;
  state_ = State::kProbing;
  transport_->Get(httpBase_ + "/health");
}

void ColyseusRoom::Disconnect() {
  if (state_ == State::kOffline) return;
  // Set before the transport is closed, so the closing event that follows is ignored and the game
  // hears of one disconnection.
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
  // The id follows from the name alone, so a friend's room is joined without looking it up first.
  Matchmake(Request::kJoin, "/matchmake/joinById/" + FriendRoomId(name), {{"version", version_}});
}

void ColyseusRoom::Matchmake(Request request, const std::string& path, json options) {
  // A request made in another state is dropped without an event.
  if (state_ != State::kReady) return;
  state_ = State::kMatching;
  // Remembered until the seat arrives, because joining over the socket can still fail after the
  // HTTP reply.
  request_ = request;
  transport_->Post(httpBase_ + path, options.dump());
}

void ColyseusRoom::CloseRoom() {
  if (IsHost()) Send("close", nullptr);
}

void ColyseusRoom::LeaveRoom() {
  if (!InRoom()) return;
  // The room counts as left only when the socket closes; until then InRoom and IsHost are already
  // false, so calls are no longer sent.
  state_ = State::kLeaving;
  transport_->Send(LeaveRequest());
}

void ColyseusRoom::LoadScreenSynced(const std::string& screen) {
  // Counted for guests as well as the host, while only the host's load is sent out.
  loads_.Local();
  if (IsHost()) Send("load", {{"screen", screen}});
}

void ColyseusRoom::SendCall(CallTarget target, const std::string& method, const CallArgs& args) {
  if (!InRoom()) return;
  json values = json::array();
  for (const CallArg& arg : args) values.push_back(IntOf(arg));
  Send("call", {{"m", method}, {"t", target == CallTarget::kAll ? "all" : "other"}, {"a", values}});
}

void ColyseusRoom::Send(const std::string& type, const json& payload) {
  transport_->Send(RoomData(type, payload));
}

// Handling an event may close the transport and so queue another one; the loop takes that in the
// same pass.
void ColyseusRoom::PumpTransport() {
  while (std::optional<TransportEvent> event = transport_->Poll()) Handle(*event);
}

std::optional<RoomMessage> ColyseusRoom::Receive() {
  PumpTransport();
  while (!inbox_.empty()) {
    Pending next = std::move(inbox_.front());
    inbox_.pop_front();
    bool load = next.message.kind == RoomMessage::Kind::kLoadScreen;
    // A load is skipped if screen sync is off or loads_ does not accept its number; the search
    // then goes on to the next entry. With sync off, loads_ is not asked at all.
    if (!load || (screenSync_ && loads_.TakeRemote(next.loadNumber))) return next.message;
  }
  return std::nullopt;
}

// Gives 0 when something is waiting, 0.05 s while the transport is busy or the server is
// connected, and nothing when no arrival is expected. The waiting entry may still be a load that
// Receive drops.
std::optional<double> ColyseusRoom::NextArrival() {
  PumpTransport();
  if (!inbox_.empty()) return 0.0;
  if (transport_->Busy() || IsConnected()) return kPollSeconds;
  return std::nullopt;
}

void ColyseusRoom::Handle(const TransportEvent& event) {
  switch (event.kind) {
    case TransportEvent::Kind::kHttpReply:
      OnHttpReply(event);
      break;
    case TransportEvent::Kind::kHttpFailed:
      // A failed probe means the server could not be reached, while the same failure during
      // matchmaking ends a connection that was already reported as ready.
      if (state_ == State::kProbing) {
        state_ = State::kOffline;
        Push(RoomEvent::Disconnected(DisconnectCause::kRefused));
      } else if (state_ == State::kMatching) {
        Lose(DisconnectCause::kConnectionLost);
      }
      break;
    case TransportEvent::Kind::kSocketOpen:
      // Nothing to do yet: the server speaks first, with the join frame.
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
  if (state_ == State::kProbing) {
    bool up = event.status == kHttpOk;
    state_ = up ? State::kReady : State::kOffline;
    Push(up ? RoomEvent::Of(Kind::kConnectedAndReady)
            : RoomEvent::Disconnected(DisconnectCause::kRefused));
    return;
  }
  // Drops a reply that arrives after the request was given up, for example by Disconnect.
  if (state_ != State::kMatching) return;
  // A busy server ends the connection for each kind of request, unlike the failures below, which
  // go through FailRequest.
  if (event.status == kServerBusy) return Lose(DisconnectCause::kServerClosed);
  // Parsing does not throw; bad JSON gives a discarded value, which the object check below turns
  // into a failed request.
  json reply = json::parse(event.body, nullptr, false);
  if (event.status != kHttpOk || !reply.is_object()) {
    return FailRequest(event.status, "the server's reply is not one of matchmaking");
  }
  if (reply.contains("error")) {
    return FailRequest(reply.value("code", 0), reply["error"].is_string() ? reply["error"] : "");
  }
  OnSeatReserved(reply);
}

void ColyseusRoom::OnSeatReserved(const json& reply) {
  // A missing room becomes an empty object, so its ids read as null and are refused by IsId.
  const json room = reply.value("room", json::object());
  if (!IsId(reply.value("sessionId", json())) || !IsId(room.value("roomId", json())) ||
      !IsId(room.value("processId", json()))) {
    return FailRequest(0, "the seat reservation is incomplete");
  }
  std::string base = socketBase_;
  if (room.contains("publicAddress") && room["publicAddress"].is_string()) {
    std::string scheme = socketBase_.substr(0, socketBase_.find("://") + 3);
    base = scheme + room["publicAddress"].get<std::string>();
  }
  state_ = State::kJoining;
  transport_->Open(base + "/" + room["processId"].get<std::string>() + "/" +
                   room["roomId"].get<std::string>() +
                   "?sessionId=" + reply["sessionId"].get<std::string>());
}

void ColyseusRoom::OnFrame(const std::string& bytes) {
  ServerFrame frame = DecodeServerFrame(bytes);
  switch (frame.kind) {
    case ServerFrame::Kind::kJoined:
      // Still kJoining after this: the room is entered only when the "seat" message comes.
      if (state_ == State::kJoining) transport_->Send(JoinAcknowledgement());
      break;
    case ServerFrame::Kind::kError:
      // Errors that arrive once in the room are ignored.
      if (state_ == State::kJoining) FailRequest(frame.errorCode, frame.errorText);
      break;
    case ServerFrame::Kind::kMessage:
      OnMessage(frame);
      break;
    case ServerFrame::Kind::kUnknown:
      break;
  }
}

void ColyseusRoom::OnMessage(const ServerFrame& frame) {
  const json& p = frame.payload;
  if (frame.type == "seat" && state_ == State::kJoining && p.is_object()) {
    // Without a seat number the player gets -1, which can never be the host's.
    seat_ = p.value("seat", -1);
    host_ = seat_ == kHostSeat;
    // What is left from an earlier room is cleared before the state lets this room's messages in.
    shutdownNotice_ = false;
    loads_.Reset();
    state_ = State::kInRoom;
    // The host gets kRoomCreated before kJoinedRoom, also when random matchmaking made the room.
    if (host_) Push(RoomEvent::Of(Kind::kRoomCreated));
    Push(RoomEvent::Of(Kind::kJoinedRoom));
    return;
  }
  // The lookups below need an object, as value() throws on other JSON types. "shutdown" may come
  // without a payload.
  if (state_ != State::kInRoom || !(p.is_object() || frame.type == "shutdown")) return;
  if (frame.type == "entered") {
    Push(RoomEvent::Of(Kind::kPlayerEntered));
  } else if (frame.type == "left") {
    Push(RoomEvent::Of(Kind::kPlayerLeft));
  } else if (frame.type == "shutdown") {
    // Only noted here; the disconnection is reported when the socket closes, with this as its
    // cause.
    shutdownNotice_ = true;
  } else if (frame.type == "call" && p.value("m", json()).is_string() &&
             p.value("a", json()).is_array()) {
    // The third value tells whether the call is this player's own, sent back by the server.
    RemoteCall call{p["m"],
                    {},
                    p.value("seat", -1) == seat_,
                    p.value("t", "") == "all" ? CallTarget::kAll : CallTarget::kOther};
    // A value that is not an integer becomes -1 instead of being left out, so the arguments after
    // it keep their positions.
    for (const json& v : p["a"]) call.args.push_back(v.is_number_integer() ? v.get<int>() : -1);
    inbox_.push_back({RoomMessage::Of(std::move(call))});
  } else if (frame.type == "load" && p.value("screen", json()).is_string()) {
    inbox_.push_back({RoomMessage::LoadScreen(p["screen"]), p.value("n", 0)});
  }
}

// The same event means success while leaving, a failed request while joining and a lost connection
// in the room. In other states it is the echo of a socket already given up.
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
      Lose(shutdownNotice_ ? DisconnectCause::kServerClosed : DisconnectCause::kConnectionLost);
      break;
    default:
      break;
  }
}

void ColyseusRoom::FailRequest(int code, const std::string& text) {
  transport_->Close();
  // A failed random match takes the player offline, while a failed create or join returns to
  // kReady, where another attempt can be made at once.
  if (request_ == Request::kRandom) return Lose(DisconnectCause::kConnectionLost);
  state_ = State::kReady;
  Kind kind = request_ == Request::kCreate ? Kind::kCreateRoomFailed : Kind::kJoinRoomFailed;
  Push(RoomEvent::Failed(kind, code, text));
}

void ColyseusRoom::Lose(DisconnectCause cause) {
  // Offline first, so that the socket closing below does not count as a second loss.
  state_ = State::kOffline;
  transport_->Close();
  Push(RoomEvent::Disconnected(cause));
}

}  // namespace platform::net
