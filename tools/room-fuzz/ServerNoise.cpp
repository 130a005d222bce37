/*
 * Makes one piece of server input per call, with the caller's dice making every choice. The public
 * functions mostly start from a well-formed reply or frame, then send it whole, alter its JSON
 * with Retyped before encoding, or damage the encoded bytes with Mutated. Retyped leaves the
 * encoding valid, while Mutated can break it anywhere.
 */
#include "ServerNoise.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/net/ColyseusFrames.h"

namespace fuzz {

namespace {

using nlohmann::json;
using platform::net::RoomData;

std::string Bytes(Dice& dice, long long most) {
  std::string out(std::size_t(dice.Int(0, most)), '\0');
  for (char& c : out) c = char(dice.Int(0, 255));
  return out;
}

// Opens `depth` arrays or maps, in JSON or MessagePack.
std::string Nesting(Dice& dice, bool messagePack) {
  std::size_t depth = std::size_t(dice.Int(1, 4000));
  bool maps = dice.Chance(0.5);
  // In MessagePack 0x81 opens a map of one entry, 0xA1 starts its one-byte key, and 0x91 opens an
  // array of one. Nothing gets closed, so the input ends where the innermost value is due.
  std::string open = messagePack ? (maps ? "\x81\xA1k" : "\x91") : (maps ? "{\"k\":" : "[");
  std::string out;
  for (std::size_t i = 0; i < depth; ++i) out += open;
  return out;
}

json OddValue(Dice& dice) {
  switch (dice.Int(0, 8)) {
    case 0:
      return nullptr;
    case 1:
      return "1";
    case 2:
      return -1;
    case 3:
      return std::numeric_limits<long long>::max();
    case 4:
      return 1.5;
    case 5:
      return json::array({1, "x"});
    case 6:
      return json::object({{"seat", 0}});
    case 7:
      return std::numeric_limits<int>::max();
    default:
      return std::string(std::size_t(dice.Int(0, 3000)), 'x');
  }
}

// One field replaced by a value of another type, or removed, or one added.
json Retyped(Dice& dice, json value) {
  // The empty check also keeps the index range below from ending at -1.
  if (!value.is_object() || value.empty() || dice.Chance(0.2)) return OddValue(dice);
  auto it = value.begin();
  std::advance(it, dice.Int(0, (long long)value.size() - 1));
  switch (dice.Int(0, 3)) {
    case 0:
      value.erase(it);
      break;
    case 1:
      value["extra"] = OddValue(dice);
      break;
    default:
      // Objects are descended into, so a reservation can keep its room but get an odd roomId.
      it.value() = it.value().is_object() ? Retyped(dice, it.value()) : OddValue(dice);
  }
  return value;
}

std::string Mutated(Dice& dice, std::string bytes) {
  for (long long n = dice.Int(1, 4); n > 0; --n) {
    // An existing index, or 0 when empty, which keeps insert, erase and substr in range on empty
    // bytes too.
    std::size_t at = bytes.empty() ? 0 : std::size_t(dice.Int(0, (long long)bytes.size() - 1));
    switch (dice.Int(0, 4)) {
      case 0:
        if (!bytes.empty()) bytes[at] = char(dice.Int(0, 255));
        break;
      case 1:
        bytes.resize(at);
        break;
      case 2:
        bytes.insert(at, Bytes(dice, 8));
        break;
      case 3:
        bytes.erase(at, std::size_t(dice.Int(0, 8)));
        break;
      default:
        // Repeats the tail: "abcd" with at = 2 becomes "abcdcd". With at = 0 the whole input
        // doubles, so four rounds can reach sixteen times the length.
        bytes += bytes.substr(at);
    }
  }
  return bytes;
}

const json kReservation = {{"room", {{"roomId", "r1"}, {"processId", "p1"}}}, {"sessionId", "s1"}};

std::vector<json> Messages() {
  // A brace list becomes an object only if each element is a pair led by a string, so {3, 4} is an
  // array.
  return {{{"m", "ClickBoard"}, {"t", "all"}, {"a", {5}}, {"seat", 0}},
          {{"m", "MoveBlock"}, {"t", "all"}, {"a", {3, 4}}, {"seat", 1}},
          {{"m", "SetOpponentWinCount"}, {"t", "other"}, {"a", {7}}, {"seat", 0}},
          {{"screen", "PlayScene"}, {"n", 1}},
          {{"seat", 0}}};
}

// The message whose payload goes with its type: calls, loads, comings and goings.
std::string Message(Dice& dice, const json& payload) {
  // A retyped payload may have lost its "m", or be no object at all; it then goes out under
  // another type.
  if (payload.contains("m")) return RoomData("call", payload);
  if (payload.contains("screen")) return RoomData("load", payload);
  return RoomData(dice.Chance(0.5) ? "entered" : "left", payload);
}

}  // namespace

std::string MatchmakingReply(Dice& dice) {
  switch (dice.Int(0, 5)) {
    case 0:
      return kReservation.dump();
    case 1:
      return Retyped(dice, kReservation).dump();
    case 2:
      return json({{"code", 4212}, {"error", "x"}}).dump();
    case 3:
      return Retyped(dice, json({{"code", 4300}, {"error", "taken"}})).dump();
    case 4:
      return Nesting(dice, false);
    default:
      return Mutated(dice, kReservation.dump());
  }
}

std::string SeatFrame(Dice& dice) {
  json seat = {{"seat", dice.Int(0, 1)}, {"host", dice.Chance(0.5)}};
  if (dice.Chance(0.6)) return RoomData("seat", seat);
  // Half of the remaining 40%: about 20% retyped and 20% mutated.
  if (dice.Chance(0.5)) return RoomData("seat", Retyped(dice, seat));
  return Mutated(dice, RoomData("seat", seat));
}

std::string RoomFrame(Dice& dice) {
  static const std::vector<json> kMessages = Messages();
  const json& payload = dice.Pick(kMessages);
  switch (dice.Int(0, 6)) {
    case 0:
    case 1:
      return Message(dice, payload);
    case 2:
      return Message(dice, Retyped(dice, payload));
    case 3:
      return Mutated(dice, Message(dice, payload));
    case 4:
      return RoomData(dice.Chance(0.5) ? "call" : "load", nullptr) + Nesting(dice, true);
    case 5:
      return RoomData("shutdown", nullptr);
    default:
      return Bytes(dice, 64);
  }
}

}  // namespace fuzz
