#pragma once
// The WebSocket frames of the room server's protocol (Colyseus 0.16): the join acknowledgement,
// leaving, and room messages of a short string type with a standard MessagePack payload. The
// frame's own header values (the message type, an error's code and text) use the protocol's
// little-endian encoding; payloads are standard MessagePack.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform::net {

enum class FrameCode : std::uint8_t {
  kJoinRoom = 0x0A,
  kError = 0x0B,
  kLeaveRoom = 0x0C,
  kRoomData = 0x0D,
};

// What the client sends.
std::string JoinAcknowledgement();
std::string LeaveRequest();
// A room message of `type` (1 to 31 bytes) with `payload`; a null payload sends none.
std::string RoomData(const std::string& type, const nlohmann::json& payload);

// What the server sends, decoded. A frame of a kind the client does not use is kUnknown; one of
// a kind it uses that does not decode, or whose payload is too large or too deep, is kMalformed.
struct ServerFrame {
  enum class Kind { kUnknown, kMalformed, kJoined, kError, kMessage };
  Kind kind = Kind::kUnknown;
  std::string type;        // kMessage
  nlohmann::json payload;  // kMessage: null when there is none
  std::string token;       // kJoined: the reconnection token, new at every join
  int errorCode = 0;       // kError
  std::string errorText;   // kError
};
ServerFrame DecodeServerFrame(const std::string& bytes);

// An id the server gave (room, process, session, token): it goes into a URL, so only a
// non-empty string of [A-Za-z0-9_-] is one.
bool IsServerId(const nlohmann::json& value);

// The id of the friend room with this name: its UTF-8 bytes in base64url, without padding, so
// that any name becomes an id of [A-Za-z0-9_-].
std::string FriendRoomId(const std::string& name);

}  // namespace platform::net
