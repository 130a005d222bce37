#pragma once
// The shapes of what the room server sends: matchmaking replies and the payloads of the room's
// messages. Each is read only when every field has the expected type and range; anything else
// reads as nothing, which the protocol treats as a broken connection.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/RoomService.h"

namespace platform::net {

struct SeatReservation {
  std::string sessionId;
  std::string roomId;
  std::string processId;
  std::string publicAddress;  // host:port of the process that owns the room; empty for this one
};
struct MatchmakingError {
  int code = 0;
  std::string text;
};
struct SeatMessage {
  int seat = 0;
  double windowSeconds = 0;  // how long the server keeps the seat after a drop
};
struct ScreenLoad {
  std::string screen;
  int number = 0;  // the host's count of synchronized loads, from 1
};

// A matchmaking reply is one or the other.
std::optional<MatchmakingError> ReadMatchmakingError(const nlohmann::json& reply);
std::optional<SeatReservation> ReadSeatReservation(const nlohmann::json& reply);

std::optional<SeatMessage> ReadSeat(const nlohmann::json& payload);
// The server's number of a call or load to this seat: 0 when it numbers none.
std::optional<int> ReadSequence(const nlohmann::json& payload);
// A named count of `away` (seconds) or `resumed` (a call number), 0 or more.
std::optional<int> ReadCount(const nlohmann::json& payload, const char* key);
// `ownSeat` tells this device's own copy of a call to both.
std::optional<RemoteCall> ReadCall(const nlohmann::json& payload, int ownSeat);
std::optional<ScreenLoad> ReadScreenLoad(const nlohmann::json& payload);

}  // namespace platform::net
