// Kept seats: a device killed in a full room leaves its seat for the window, with the log of
// everything the seat is sent; a later run takes it back with the seat's newest token.
#include <algorithm>

#include "platform/headless/MemoryRoomServer.h"

namespace platform::headless {

using Kind = RoomEvent::Kind;

// What the process had not sent yet ends with it; the seat and its log stay with the room.
void MemoryRoomServer::Kill(MemoryRoomClient& client) {
  Room* room = FindRoom(client.roomId_);
  if (!room || !room->full) return Drop(client);
  if (!client.away_) TellOthers(client, Away());
  double until = client.away_ ? client.away_->until : now_ + window_;
  room->kept.push_back({client.token_, client.name(), room->host == &client, client.loads_.done(),
                        until, std::move(client.log_)});
  if (room->host == &client) room->host = nullptr;
  std::erase(room->players, &client);
  client.away_.reset();
  client.arrivals_.clear();
  client.notices_.clear();
  client.roomId_ = 0;
  client.connected_ = false;
  client.connecting_ = false;
}

// The window of a killed device's seat is over: a leave, as for a dropped link.
void MemoryRoomServer::GiveUpKeptSeats() {
  for (const auto& room : rooms_) {
    auto over =
        std::erase_if(room->kept, [this](const KeptSeat& seat) { return seat.until <= now_; });
    for (; over > 0; --over) {
      for (MemoryRoomClient* player : room->players) {
        SendEvent(*player, RoomEvent::Of(Kind::kPlayerLeft));
      }
    }
  }
  std::erase_if(rooms_, [](const auto& room) { return room->Seats() == 0; });
}

// As on the real server: kReconnecting, everything the seat was sent, kReconnected; told of a
// leave that came meanwhile.
bool MemoryRoomServer::Resume(MemoryRoomClient& client, const std::string& token) {
  for (const auto& room : rooms_) {
    auto kept = std::find_if(room->kept.begin(), room->kept.end(),
                             [&](const KeptSeat& seat) { return seat.token == token; });
    if (kept == room->kept.end()) continue;
    KeptSeat seat = std::move(*kept);
    room->kept.erase(kept);
    if (seat.host) room->host = &client;
    room->players.push_back(&client);
    client.roomId_ = room->id;
    client.token_ = NewToken();
    client.connected_ = true;
    client.loads_.Restore(seat.loads);
    client.notices_.push_back(RoomEvent::Of(Kind::kReconnecting));
    for (Logged& logged : seat.log) {
      Send(client, std::move(logged.message), logged.roomId, logged.loadNumber);
    }
    SendEvent(client, RoomEvent::Of(Kind::kReconnected));
    if (room->players.size() == 1) SendEvent(client, RoomEvent::Of(Kind::kPlayerLeft));
    TellOthers(client, RoomEvent::Of(Kind::kOpponentBack));
    return true;
  }
  return false;
}

void MemoryRoomServer::LogForKeptSeats(Room& room, const RoomMessage& message, int loadNumber) {
  for (KeptSeat& seat : room.kept) seat.log.push_back({message, room.id, loadNumber});
}

std::string MemoryRoomClient::KeptSeat() const {
  MemoryRoomServer::Room* room = server_ ? server_->FindRoom(roomId_) : nullptr;
  return room && room->full ? token_ : "";
}

void MemoryRoomClient::ResumeSeat(const std::string& seat) {
  bool offline = !connected_ && !connecting_ && !InRoom();
  if (offline && server_ && server_->Resume(*this, seat)) return;
  notices_.push_back(RoomEvent::Disconnected(DisconnectCause::kConnectionLost));
}

}  // namespace platform::headless
