#pragma once
// What no room server sends: matchmaking replies, seat messages and room frames out of shape,
// too deep or too long. Each must end as a lost connection. The table runs over the scripted
// transport (ColyseusRoomTest) and over Boost.Beast against a fake server on loopback
// (FakeServerLobbyTest).
#include <ostream>
#include <string>
#include <vector>

namespace net_test {

struct HostileCase {
  const char* name;
  std::string reply;  // the matchmaking reply's body; ValidReservation() when empty
  std::string seat;   // the frame in place of the seat message; SeatFrame() when empty
  std::string frame;  // a frame once in the room; none when empty
  friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<HostileCase>& HostileCases();

// A seat in room "r1" of process "p1", session "s1".
std::string ValidReservation();
// The join's answer with reconnection token "t".
std::string JoinedFrame();
// Seat 1, so the device waits in the room as the guest.
std::string SeatFrame();

}  // namespace net_test
