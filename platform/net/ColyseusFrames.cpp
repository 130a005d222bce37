/*
 * Builds the binary frames sent to a room, decodes those received, and makes and checks ids. A
 * frame's first byte selects its decoder, which reads the header values in order through a
 * HeaderReader. Truncated or invalid content gives a malformed frame, whereas an empty frame or an
 * unhandled first byte gives a default ServerFrame.
 */
#include "platform/net/ColyseusFrames.h"

#include <algorithm>
#include <cctype>

#include "platform/net/BoundedJson.h"

namespace platform::net {

namespace {

constexpr std::uint8_t kFixStr = 0xA0;
constexpr std::uint8_t kFixStrMax = 0xBF;
constexpr std::uint8_t kStr8 = 0xD9;
constexpr std::uint8_t kStr16 = 0xDA;
constexpr std::uint8_t kStr32 = 0xDB;
// The longest string whose length fits in the lead byte itself: 0xBF - 0xA0 = 31.
constexpr std::size_t kMaxTypeBytes = 31;

// Reads the header values of a frame; every read checks the bytes are there.
class HeaderReader {
 public:
  // Starts at 1 to skip the frame code. The reader keeps a reference, so the bytes must outlive
  // it.
  explicit HeaderReader(const std::string& bytes, std::size_t at = 1) : bytes_(bytes), at_(at) {}
  std::size_t at() const { return at_; }

  std::optional<std::uint64_t> Unsigned(std::size_t width) {
    if (at_ + width > bytes_.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // The least significant byte comes first: 0x34 0x12 reads as 0x1234. Casting to uint8_t
      // first keeps bytes from 0x80 up from being sign-extended over the others.
      value |= std::uint64_t(std::uint8_t(bytes_[at_ + i])) << (8 * i);
    }
    at_ += width;
    return value;
  }
  std::optional<std::string> Bytes(std::size_t length) {
    if (at_ + length > bytes_.size()) return std::nullopt;
    std::string out = bytes_.substr(at_, length);
    at_ += length;
    return out;
  }
  bool AtString() const {
    if (at_ >= bytes_.size()) return false;
    auto b = std::uint8_t(bytes_[at_]);
    // The comparison with kFixStr is strict, so a lone 0xA0, an empty string, is not taken for a
    // message type although String() can read it.
    return (b > kFixStr && b <= kFixStrMax) || b == kStr8 || b == kStr16 || b == kStr32;
  }
  std::optional<std::string> String() {
    auto lead = Unsigned(1);
    if (!lead) return std::nullopt;
    std::optional<std::uint64_t> length;
    if (*lead >= kFixStr && *lead <= kFixStrMax) {
      length = *lead - kFixStr;
    } else if (*lead == kStr8) {
      length = Unsigned(1);
    } else if (*lead == kStr16) {
      length = Unsigned(2);
    } else if (*lead == kStr32) {
      length = Unsigned(4);
    }
    // Still empty when the lead byte is no string lead or when the length bytes are cut off.
    if (!length) return std::nullopt;
    return Bytes(std::size_t(*length));
  }
  // The numbers an error code comes as.
  std::optional<std::int64_t> Number() {
    auto lead = Unsigned(1);
    if (!lead) return std::nullopt;
    if (*lead <= 0x7F) return std::int64_t(*lead);
    // One-byte negative numbers: 0xFF gives 255 - 256 = -1 and 0xE0 gives -32.
    if (*lead >= 0xE0) return std::int64_t(*lead) - 0x100;
    std::optional<std::uint64_t> value;
    switch (*lead) {
      case 0xCC:
        value = Unsigned(1);
        break;
      case 0xCD:
        value = Unsigned(2);
        break;
      case 0xCE:
        value = Unsigned(4);
        break;
      default:
        return std::nullopt;
    }
    if (!value) return std::nullopt;
    return std::int64_t(*value);
  }

 private:
  const std::string& bytes_;
  std::size_t at_;
};

ServerFrame Malformed() {
  ServerFrame frame;
  frame.kind = ServerFrame::Kind::kMalformed;
  return frame;
}

ServerFrame DecodeJoined(const std::string& bytes) {
  HeaderReader reader(bytes);
  auto tokenLength = reader.Unsigned(1);
  auto token = tokenLength ? reader.Bytes(std::size_t(*tokenLength)) : std::nullopt;
  if (!token) return Malformed();
  auto serializerLength = reader.Unsigned(1);
  // The serializer name is read only to check that it is complete; its value and any bytes after
  // it are ignored.
  if (!serializerLength || !reader.Bytes(std::size_t(*serializerLength))) return Malformed();
  ServerFrame frame;
  frame.kind = ServerFrame::Kind::kJoined;
  frame.token = std::move(*token);
  return frame;
}

ServerFrame DecodeError(const std::string& bytes) {
  HeaderReader reader(bytes);
  auto code = reader.Number();
  auto text = reader.String();
  if (!code || !text) return Malformed();
  ServerFrame frame;
  frame.kind = ServerFrame::Kind::kError;
  frame.errorCode = int(*code);
  frame.errorText = *text;
  return frame;
}

ServerFrame DecodeMessage(const std::string& bytes) {
  HeaderReader reader(bytes);
  if (!reader.AtString()) return Malformed();
  auto type = reader.String();
  if (!type) return Malformed();
  ServerFrame frame;
  frame.kind = ServerFrame::Kind::kMessage;
  frame.type = *type;
  // A message may end after its type, which leaves the payload at its default. Otherwise the
  // remaining bytes must form one MessagePack value within the bounds, or the whole frame is
  // malformed.
  if (reader.at() < bytes.size()) {
    auto payload = ParseBoundedMessagePack(std::string_view(bytes).substr(reader.at()));
    if (!payload) return Malformed();
    frame.payload = std::move(*payload);
  }
  return frame;
}

}  // namespace

std::string JoinAcknowledgement() { return std::string(1, char(FrameCode::kJoinRoom)); }

std::string LeaveRequest() { return std::string(1, char(FrameCode::kLeaveRoom)); }

std::string RoomData(const std::string& type, const nlohmann::json& payload) {
  // An empty result means no frame could be made, so callers must check for it before sending. A
  // longer type would push the lead byte past kFixStrMax.
  if (type.empty() || type.size() > kMaxTypeBytes) return {};
  std::string frame(1, char(FrameCode::kRoomData));
  // For the type "move" this is 0xA0 + 4 = 0xA4, followed by the four letters.
  frame += char(kFixStr + type.size());
  frame += type;
  if (!payload.is_null()) {
    std::vector<std::uint8_t> packed = nlohmann::json::to_msgpack(payload);
    frame.append(packed.begin(), packed.end());
  }
  return frame;
}

ServerFrame DecodeServerFrame(const std::string& bytes) {
  if (bytes.empty()) return {};
  // Checked before decoding, so no token, text or payload is copied out of an oversized frame.
  if (bytes.size() > kMaxServerBytes) return Malformed();
  switch (FrameCode(std::uint8_t(bytes[0]))) {
    case FrameCode::kJoinRoom:
      return DecodeJoined(bytes);
    case FrameCode::kError:
      return DecodeError(bytes);
    case FrameCode::kRoomData:
      return DecodeMessage(bytes);
    default:
      return {};
  }
}

// Encodes the name's bytes as URL-safe base64 without padding, so the same name gives the same id
// and the result passes IsServerId unless it is empty. For "A" (0x41) the top six bits are 16,
// "Q"; the two left over, shifted left by four, are 16 again, giving "QQ".
std::string FriendRoomId(const std::string& name) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string id;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char c : name) {
    // Bits already used move up and finally out of the buffer. At most 4 bits are pending here, so
    // 12 at most matter after adding a byte, and the mask below drops the rest.
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      id += kAlphabet[(buffer >> bits) & 0x3F];
    }
  }
  if (bits > 0) id += kAlphabet[(buffer << (6 - bits)) & 0x3F];
  return id;
}

bool IsServerId(const nlohmann::json& value) {
  if (!value.is_string()) return false;
  const std::string& s = value.get_ref<const std::string&>();
  // An empty string is refused explicitly because all_of accepts an empty range. The unsigned char
  // parameter is needed since isalnum is undefined for negative values.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

}  // namespace platform::net
