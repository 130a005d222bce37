// The way back to the room after a link dropped once the room was full: the server keeps the seat
// for its window; this device asks again and again, ever less often, with the newest token, and
// once back says the newest number it applied and sends again what the server never took. A
// later run of the app (the system ended this one) comes back the same way from the kept seat,
// having applied nothing: the server sends it everything the seat was sent.
#include <algorithm>

#include "platform/net/BoundedJson.h"
#include "platform/net/ColyseusRoom.h"

namespace platform::net {

namespace {

using Kind = RoomEvent::Kind;
using nlohmann::json;

constexpr int kHttpOk = 200;

// "ws://host:port/path" is kept as it was given; a kept base must be of the same scheme and
// hold nothing that could change the URL it goes into.
bool IsSocketBase(const json& value, const std::string& scheme) {
  if (!value.is_string()) return false;
  const std::string& s = value.get_ref<const std::string&>();
  return s.rfind(scheme, 0) == 0 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
           return c > ' ' && c < 0x7F && c != '?' && c != '#';
         });
}

}  // namespace

std::string ColyseusRoom::KeptSeat() const {
  if (!InRoom() || !room_.full || room_.windowSeconds <= 0) return "";
  return json{{"server", socketBase_},         {"base", room_.base},
              {"processId", room_.processId},  {"roomId", room_.roomId},
              {"sessionId", room_.sessionId},  {"token", room_.token},
              {"window", room_.windowSeconds}, {"seat", seat_},
              {"loads", loads_.done()}}
      .dump();
}

// Only a seat kept for this server, whole and well formed, is asked for.
bool ColyseusRoom::RestoreSeat(const json& kept) {
  const std::string scheme = socketBase_.substr(0, socketBase_.find("://") + 3);
  if (!kept.is_object() || kept.value("server", json()) != json(socketBase_) ||
      !IsSocketBase(kept.value("base", json()), scheme)) {
    return false;
  }
  for (const char* id : {"processId", "roomId", "sessionId", "token"}) {
    if (!IsServerId(kept.value(id, json()))) return false;
  }
  const json window = kept.value("window", json()), seat = kept.value("seat", json()),
             loads = kept.value("loads", json());
  if (!window.is_number() || window.get<double>() <= 0 || !seat.is_number_integer() ||
      !loads.is_number_integer() || loads.get<int>() < 0) {
    return false;
  }
  room_ = Seat{kept["base"],
               kept["processId"],
               kept["roomId"],
               kept["sessionId"],
               kept["token"],
               window.get<double>(),
               true};
  seat_ = seat.get<int>();
  host_ = seat_ == kHostSeat;
  loads_.Restore(loads.get<int>());
  return true;
}

void ColyseusRoom::ResumeSeat(const std::string& seat) {
  if (state_ != State::kOffline) return;
  arrivals_.Reset();
  sent_.Reset();
  shutdownNotice_ = false;
  if (!RestoreSeat(json::parse(seat, nullptr, false))) {
    return Push(RoomEvent::Disconnected(DisconnectCause::kConnectionLost));
  }
  BeginRejoin();
}

void ColyseusRoom::Blip(double seconds) {
  cutUntil_ = clock_() + seconds;
  transport_->Close();
}

void ColyseusRoom::BeginRejoin() {
  state_ = State::kReconnecting;
  attempting_ = false;
  retry_.Begin(clock_(), room_.windowSeconds);
  Push(RoomEvent::Of(Kind::kReconnecting));
}

void ColyseusRoom::TryRejoin() {
  const double now = clock_();
  if (retry_.Over(now)) return Lose(DisconnectCause::kConnectionLost);
  if (attempting_) return;
  if (!retry_.Due(now)) return;
  attempting_ = true;
  if (now < cutUntil_) return RejoinFailed();
  transport_->Post(httpBase_ + "/matchmake/reconnect/" + room_.roomId,
                   json{{"reconnectionToken", room_.token}}.dump());
}

// Refused by the server (the seat was given up or the token is not the newest): there is no way
// back. Any other failure is the network's, and is tried again.
void ColyseusRoom::OnRejoinReply(const TransportEvent& event) {
  std::optional<json> reply = ParseBoundedJson(event.body);
  bool object = reply && reply->is_object();
  if (event.status == kHttpOk && object && reply->contains("error")) {
    return Lose(DisconnectCause::kConnectionLost);
  }
  if (event.status != kHttpOk || !object ||
      reply->value("sessionId", json()) != json(room_.sessionId)) {
    return RejoinFailed();
  }
  OpenSocket("&reconnectionToken=" + room_.token);
}

void ColyseusRoom::RejoinFailed() {
  if (!attempting_) return;
  attempting_ = false;
  transport_->Close();
  retry_.Failed(clock_());
}

void ColyseusRoom::OnRejoined() {
  attempting_ = false;
  state_ = State::kInRoom;
  Send("resume", {{"q", arrivals_.applied()}});
}

// What was missed has arrived before this answer: the device is whole again.
void ColyseusRoom::OnResumed(int taken) {
  sent_.TakenUpTo(taken);
  for (const std::string& frame : sent_.After(taken)) transport_->Send(frame);
  Push(RoomEvent::Of(Kind::kReconnected));
}

}  // namespace platform::net
