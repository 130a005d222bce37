/*
 * Builds hostile server answers as plain strings; nothing here sends them. Each row of the table
 * fills one of reply, seat and frame and leaves the other two empty, so valid messages bring the
 * client to the step that the row breaks. The seat messages and room frames come from RoomData,
 * some with raw bytes appended or cut off.
 */
#include "net/HostileReplies.h"

#include <nlohmann/json.hpp>

#include "platform/net/ColyseusFrames.h"

namespace net_test {
namespace {

using nlohmann::json;
using platform::net::RoomData;

std::string Repeated(const std::string& part, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

// Depth 2 gives "room":[[]]. The brackets balance, so the text is well-formed JSON at any depth;
// at 400000 it holds 800000 brackets.
std::string DeepJsonRoom(std::size_t depth) {
  return R"({"sessionId":"s1","room":)" + Repeated("[", depth) + Repeated("]", depth) + "}";
}

std::string CallFrame(const json& payload) { return RoomData("call", payload); }

const json kCall = {{"m", "ClickBoard"}, {"t", "all"}, {"a", {5}}, {"seat", 1}};

// Works on a copy, so kCall stays whole for the next row; an existing key is overwritten and a new
// one would be added.
json CallWith(const char* key, const json& value) {
  json call = kCall;
  call[key] = value;
  return call;
}

// The count must not exceed the frame's size: the subtraction would wrap and resize() would throw.
std::string Cut(std::string frame, std::size_t bytes) {
  frame.resize(frame.size() - bytes);
  return frame;
}

}  // namespace

std::string ValidReservation() {
  return R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})";
}

std::string JoinedFrame() { return std::string{0x0A, 1, 't', 4, 'n', 'o', 'n', 'e'}; }

std::string SeatFrame() { return RoomData("seat", {{"seat", 1}, {"host", false}}); }

const std::vector<HostileCase>& HostileCases() {
  // Built on the first call and partly from kCall, so that call must come after this file's
  // constants are set up. Sizes count against the transport's 65536 bytes: the 100000-letter pad
  // and the 1048576 bytes of MessagePackOfAMebibyte lie above it, the 20000-letter name below it.
  // 4294967296 is 2 to the power of 32, whose low 32 bits are zero, so narrowed to 32 bits it
  // would pass for argument 0.
  static const std::vector<HostileCase> cases = {
      {"RoomIsNoObject", R"({"room":5,"sessionId":"s1"})", "", ""},
      {"RoomIsAList", R"({"room":["r1","p1"],"sessionId":"s1"})", "", ""},
      {"CodeIsAString", R"({"code":"4212","error":"not found"})", "", ""},
      {"ErrorIsANumber", R"({"code":4212,"error":4212})", "", ""},
      {"IdsThatAreNoIds", R"({"room":{"roomId":"../x","processId":"p"},"sessionId":"s"})", "", ""},
      {"AddressIntoAPath",
       R"({"room":{"roomId":"r1","processId":"p1","publicAddress":"h/x?y="},"sessionId":"s1"})", "",
       ""},
      {"JsonNestedDeep", DeepJsonRoom(400000), "", ""},
      {"ReplyTooLong",
       R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1","pad":")" +
           std::string(100000, 'x') + "\"}",
       "", ""},
      {"SeatIsAString", "", RoomData("seat", {{"seat", "0"}}), ""},
      {"SeatIsNull", "", RoomData("seat", {{"seat", nullptr}}), ""},
      {"SeatOutOfRange", "", RoomData("seat", {{"seat", 7}}), ""},
      {"SeatWithoutPayload", "", RoomData("seat", nullptr), ""},
      {"LoadNumberIsAString", "", "", RoomData("load", {{"screen", "PlayScene"}, {"n", "1"}})},
      {"LoadNumberMissing", "", "", RoomData("load", {{"screen", "PlayScene"}})},
      {"LoadScreenIsANumber", "", "", RoomData("load", {{"screen", 3}, {"n", 1}})},
      {"CallSeatIsAString", "", "", CallFrame(CallWith("seat", "1"))},
      {"CallTargetIsANumber", "", "", CallFrame(CallWith("t", 1))},
      {"CallArgumentIsAString", "", "", CallFrame(CallWith("a", {"5"}))},
      {"CallArgumentBeyondInt", "", "", CallFrame(CallWith("a", {4294967296LL}))},
      {"CallArgumentsAreNoList", "", "", CallFrame(CallWith("a", 5))},
      {"CallIsNoObject", "", "", CallFrame("garbage")},
      {"LeftIsNoObject", "", "", RoomData("left", 1)},
      {"MessagePackArraysDeep", "", "",
       RoomData("call", nullptr) + Repeated("\x91", 1000) + "\xC0"},
      {"MessagePackMapsDeep", "", "",
       RoomData("call", nullptr) + Repeated("\x81\xA1k", 1000) + "\xC0"},
      {"MessagePackOfAMebibyte", "", "", RoomData("call", nullptr) + Repeated("\x91", 1 << 20)},
      {"ListLongerThanItsBytes", "", "", RoomData("call", nullptr) + "\xDD\x7F\xFF\xFF\xFF"},
      {"FrameTooLong", "", "", CallFrame(CallWith("m", std::string(20000, 'm')))},
      {"FrameCutShort", "", "", Cut(CallFrame(kCall), 3)},
  };
  return cases;
}

}  // namespace net_test
