/*
 * Turns JSON from the room server into plain values, or into nothing when a required field is
 * missing, mistyped or out of range. Field finds a key and yields a pointer or null, the small
 * typed helpers accept that null and check type and limits, and the Read functions combine the
 * results. No state is kept between calls, and bad input shows only as an empty optional, so a
 * caller must test the result before using it.
 */
#include "platform/net/ServerMessages.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace platform::net {

namespace {

using nlohmann::json;

constexpr int kSeats = 2;
// More than any call of the game takes.
constexpr std::size_t kMaxCallArgs = 8;
constexpr std::size_t kMaxNameBytes = 64;
// A day: far beyond any reconnection window a server would keep.
constexpr double kLongestWindow = 86400;

// Gives null both for a missing key and for a value that is no object, so callers need no check of
// their own. A key that holds JSON null gives a real pointer, which the typed helpers then refuse.
// The pointer looks into `object` and lasts no longer than it.
const json* Field(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<long long> IntIn(const json* value, long long min, long long max) {
  if (!value || !value->is_number_integer()) return std::nullopt;
  // Has to come before the signed read: 18446744073709551615 would turn into -1 there and pass as
  // an int in AnyInt.
  if (value->is_number_unsigned() && value->get<unsigned long long>() > (unsigned long long)max) {
    return std::nullopt;
  }
  long long v = value->get<long long>();
  if (v < min || v > max) return std::nullopt;
  return v;
}

std::optional<int> AnyInt(const json* value) {
  auto v = IntIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!v) return std::nullopt;
  return int(*v);
}

std::optional<std::string> StringOf(const json* value, std::size_t maxBytes) {
  if (!value || !value->is_string()) return std::nullopt;
  const std::string& s = value->get_ref<const std::string&>();
  if (s.size() > maxBytes) return std::nullopt;
  return s;
}

// Ids go into a URL: only [A-Za-z0-9_-].
std::optional<std::string> IdOf(const json* value) {
  auto s = StringOf(value, kMaxNameBytes);
  // The parameter is unsigned char because std::isalnum is undefined for the negative values a
  // plain char can hold.
  bool ok = s && !s->empty() && std::all_of(s->begin(), s->end(), [](unsigned char c) {
              return std::isalnum(c) || c == '_' || c == '-';
            });
  return ok ? s : std::nullopt;
}

// A host name or address with its port: it becomes the start of a URL.
bool IsHostAndPort(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
}

}  // namespace

std::optional<MatchmakingError> ReadMatchmakingError(const json& reply) {
  const json* error = Field(reply, "error");
  if (!error) return std::nullopt;
  auto text = StringOf(error, kMaxNameBytes * 4);
  const json* code = Field(reply, "code");
  // A missing code counts as 0, but one that is present and no int spoils the whole reply.
  auto number = code ? AnyInt(code) : std::optional<int>(0);
  if (!text || !number) return std::nullopt;
  return MatchmakingError{*number, *text};
}

std::optional<SeatReservation> ReadSeatReservation(const json& reply) {
  const json* room = Field(reply, "room");
  auto session = IdOf(Field(reply, "sessionId"));
  auto roomId = room ? IdOf(Field(*room, "roomId")) : std::nullopt;
  auto process = room ? IdOf(Field(*room, "processId")) : std::nullopt;
  if (!session || !roomId || !process) return std::nullopt;
  SeatReservation seat{*session, *roomId, *process, {}};
  // Without an address the seat keeps an empty one. An address that is present but fails the check
  // rejects the whole reservation instead of being read as empty.
  if (const json* address = Field(*room, "publicAddress")) {
    auto text = StringOf(address, kMaxNameBytes * 4);
    if (!text || !IsHostAndPort(*text)) return std::nullopt;
    seat.publicAddress = *text;
  }
  return seat;
}

std::optional<SeatMessage> ReadSeat(const json& payload) {
  auto seat = IntIn(Field(payload, "seat"), 0, kSeats - 1);
  const json* window = Field(payload, "window");
  // No window reads as 0 seconds. One that is present may be fractional: 12.5 passes, while -1,
  // 86401, a string and null are refused.
  bool windowOk = !window || (window->is_number() && *window >= 0 && *window <= kLongestWindow);
  if (!seat || !windowOk) return std::nullopt;
  return SeatMessage{int(*seat), window ? window->get<double>() : 0};
}

std::optional<int> ReadSequence(const json& payload) {
  const json* number = Field(payload, "q");
  if (!number) return 0;
  auto q = IntIn(number, 0, std::numeric_limits<int>::max());
  if (!q) return std::nullopt;
  return int(*q);
}

std::optional<int> ReadCount(const json& payload, const char* key) {
  auto count = IntIn(Field(payload, key), 0, std::numeric_limits<int>::max());
  if (!count) return std::nullopt;
  return int(*count);
}

std::optional<RemoteCall> ReadCall(const json& payload, int ownSeat) {
  auto method = StringOf(Field(payload, "m"), kMaxNameBytes);
  auto target = StringOf(Field(payload, "t"), kMaxNameBytes);
  auto seat = IntIn(Field(payload, "seat"), 0, kSeats - 1);
  const json* args = Field(payload, "a");
  if (!method || !target || (*target != "all" && *target != "other") || !seat || !args ||
      !args->is_array() || args->size() > kMaxCallArgs) {
    return std::nullopt;
  }
  RemoteCall call{
      *method, {}, *seat == ownSeat, *target == "all" ? CallTarget::kAll : CallTarget::kOther};
  call.args.reserve(args->size());
  for (const json& value : *args) {
    // One argument that is no int drops the whole call, so a call is not passed on with fewer
    // arguments than were sent.
    auto arg = AnyInt(&value);
    if (!arg) return std::nullopt;
    call.args.emplace_back(std::in_place_type<int>, *arg);
  }
  return call;
}

std::optional<ScreenLoad> ReadScreenLoad(const json& payload) {
  auto screen = StringOf(Field(payload, "screen"), kMaxNameBytes);
  auto number = IntIn(Field(payload, "n"), 1, std::numeric_limits<int>::max());
  if (!screen || !number) return std::nullopt;
  return ScreenLoad{*screen, int(*number)};
}

}  // namespace platform::net
