// morris-room-fuzz: the game's room protocol run in-process against generated server input:
// matchmaking replies, seat messages and room frames, whole or mutated, with sockets closing and
// time passing. It fails when the protocol throws, hands the game a call or screen load that is
// not of the protocol's shape, or stays connected after it reported the connection lost. Crashes
// and undefined behaviour are the sanitizers' to catch.
//
//   morris-room-fuzz [--runs N] [--seed S] [--first K]
//
// Case K is made from the seed and K alone, so `--first K --runs 1` repeats it.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "ServerNoise.h"
#include "platform/headless/ScriptedTransport.h"
#include "platform/net/ColyseusRoom.h"

namespace {

using platform::RoomEvent;
using platform::RoomMessage;
using platform::headless::ScriptedTransport;
using platform::net::ColyseusRoom;

constexpr std::size_t kLongestName = 64;

struct Options {
  long long runs = 1000;
  std::uint64_t seed = 1;
  long long first = 0;
};

// A fault in what the protocol handed over, or empty.
std::string Check(const ColyseusRoom& room, const RoomMessage& m) {
  switch (m.kind) {
    case RoomMessage::Kind::kCall:
      if (m.call.method.size() > kLongestName || m.call.args.size() > 8)
        return "a call out of shape";
      for (const auto& arg : m.call.args) {
        if (!std::holds_alternative<int>(arg)) return "a call argument that is no int";
      }
      return {};
    case RoomMessage::Kind::kLoadScreen:
      return m.screen.size() > kLongestName ? "a screen name out of shape" : "";
    case RoomMessage::Kind::kEvent:
      if (m.event.kind == RoomEvent::Kind::kDisconnected && room.IsConnected()) {
        return "still connected after the connection was lost";
      }
      return {};
  }
  return {};
}

// One session: connect, ask for a seat, then frames, closes and waits in any order.
std::string RunCase(fuzz::Dice& dice) {
  auto owned = std::make_unique<ScriptedTransport>();
  ScriptedTransport& transport = *owned;
  double now = 0;
  ColyseusRoom room(std::move(owned), "ws://127.0.0.1:2567", [&now] { return now; });
  room.SetAutomaticScreenSync(true);
  auto drain = [&]() -> std::string {
    while (auto m = room.Receive()) {
      if (std::string fault = Check(room, *m); !fault.empty()) return fault;
    }
    return {};
  };
  room.Connect("1");
  transport.Reply(dice.Chance(0.95) ? 200 : int(dice.Int(100, 599)), "{}");
  if (std::string fault = drain(); !fault.empty()) return fault;
  switch (dice.Int(0, 2)) {
    case 0:
      room.JoinRandomOrCreateRoom({});
      break;
    case 1:
      room.CreateRoom("oak", {});
      break;
    default:
      room.JoinRoom("oak");
  }
  transport.Reply(dice.Chance(0.9) ? 200 : int(dice.Int(100, 599)), fuzz::MatchmakingReply(dice));
  transport.Frame(std::string("\x0A\x01t\x04none", 8));
  transport.Frame(fuzz::SeatFrame(dice));
  for (long long step = dice.Int(0, 40); step > 0; --step) {
    if (dice.Chance(0.03)) transport.Closed(int(dice.Int(1000, 4999)));
    if (dice.Chance(0.05)) now += double(dice.Int(0, 30));
    transport.Frame(fuzz::RoomFrame(dice));
    if (dice.Chance(0.3)) {
      if (std::string fault = drain(); !fault.empty()) return fault;
    }
  }
  return drain();
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    long long value = std::stoll(argv[i + 1]);
    if (value < 0) return false;
    if (flag == "--runs") {
      options.runs = value;
    } else if (flag == "--seed") {
      options.seed = std::uint64_t(value);
    } else if (flag == "--first") {
      options.first = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    if (!Parse(argc, argv, options)) throw std::invalid_argument("options");
  } catch (const std::exception&) {
    std::cerr << "usage: morris-room-fuzz [--runs N] [--seed S] [--first K]\n";
    return 2;
  }
  long long faults = 0;
  for (long long k = options.first; k < options.first + options.runs; ++k) {
    fuzz::Dice dice(options.seed * 1000003u + std::uint64_t(k));
    std::string fault;
    try {
      fault = RunCase(dice);
    } catch (const std::exception& e) {
      fault = std::string("threw: ") + e.what();
    }
    if (!fault.empty() && faults++ < 5) std::cout << "FAULT case " << k << ": " << fault << "\n";
  }
  std::cout << options.runs << " cases, " << faults << " faults\n";
  return faults == 0 ? 0 : 1;
}
