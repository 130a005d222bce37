// The way back to the room after a link dropped once the room was full: the server keeps the seat
// for its window; this device asks again and again, ever less often, with the newest token, and
// once back says the newest number it applied and sends again what the server never took.
#include "platform/net/ColyseusRoom.h"

namespace platform::net {

namespace {

using Kind = RoomEvent::Kind;
using nlohmann::json;

constexpr int kHttpOk = 200;

}  // namespace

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
  json reply = json::parse(event.body, nullptr, false);
  if (event.status == kHttpOk && reply.is_object() && reply.contains("error")) {
    return Lose(DisconnectCause::kConnectionLost);
  }
  if (event.status != kHttpOk || !reply.is_object() ||
      reply.value("sessionId", json()) != json(room_.sessionId)) {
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
  Push(RoomEvent::Of(Kind::kReconnected));
}

void ColyseusRoom::OnResumed(const json& payload) {
  const json taken = payload.value("c", json(0));
  if (!taken.is_number_integer()) return;
  for (const std::string& frame : sent_.After(taken.get<int>())) transport_->Send(frame);
}

}  // namespace platform::net
