// The room protocol over a scripted transport: the frames byte by byte, the friend room ids, and
// every way through matchmaking, the room and its end turned into the room service's events.
#include <gtest/gtest.h>

#include "net/HostileReplies.h"
#include "platform/headless/ScriptedTransport.h"
#include "platform/net/ColyseusFrames.h"
#include "platform/net/ColyseusRoom.h"

namespace platform::net {
namespace {

using Kind = RoomEvent::Kind;
using nlohmann::json;

// Appends one byte per value, so zero bytes are kept where a C string would end. Characters and
// numbers can be mixed in one list because a char converts to int.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += char(v);
  return s;
}

TEST(ColyseusFrames, RoomDataIsAFixStrTypeAndAStandardMessagePackPayload) {
  // 0x0D marks room data, and 0xA5 is a MessagePack string header: 0xA0 plus the length 5. A null
  // payload adds no bytes at all. In the next frame 0x81 opens a map of one pair and 0x04 is the
  // number 4 itself.
  EXPECT_EQ(RoomData("close", nullptr), Bytes({0x0D, 0xA5, 'c', 'l', 'o', 's', 'e'}));
  EXPECT_EQ(RoomData("move", {{"to", 4}}),
            Bytes({0x0D, 0xA4, 'm', 'o', 'v', 'e', 0x81, 0xA2, 't', 'o', 0x04}));
  EXPECT_EQ(RoomData("", nullptr), "") << "an empty type would be read as a number";
}

TEST(ColyseusFrames, ServerFramesDecodeOrAreUnknown) {
  // After the leading 0x0A come two strings, each behind one length byte: the token "ab" and then
  // "none".
  ServerFrame joined = DecodeServerFrame(Bytes({0x0A, 2, 'a', 'b', 4, 'n', 'o', 'n', 'e'}));
  EXPECT_EQ(joined.kind, ServerFrame::Kind::kJoined);
  // The header's numbers are little-endian: 4999 is CD 87 13.
  ServerFrame error = DecodeServerFrame(Bytes({0x0B, 0xCD, 0x87, 0x13, 0xA2, 'n', 'o'}));
  EXPECT_EQ(error.kind, ServerFrame::Kind::kError);
  EXPECT_EQ(error.errorCode, 4999);
  EXPECT_EQ(error.errorText, "no");
  // msgpackr writes maps as map16 and payloads are big-endian.
  ServerFrame message = DecodeServerFrame(
      Bytes({0x0D, 0xA4, 's', 'e', 'a', 't', 0xDE, 0x00, 0x01, 0xA1, 'n', 0xCD, 0x01, 0x2C}));
  EXPECT_EQ(message.kind, ServerFrame::Kind::kMessage);
  EXPECT_EQ(message.type, "seat");
  // The payload's CD 01 2C is read high byte first, 0x012C = 300, whereas the error code above is
  // read low byte first. The two readings must not be merged into one.
  EXPECT_EQ(message.payload, json({{"n", 300}}));
  // An empty frame and one with an unassigned leading byte are unknown, which is kept apart from
  // malformed: there the leading byte is known but the rest does not fit.
  for (const std::string& unknown : {Bytes({}), Bytes({0x42})}) {
    EXPECT_EQ(DecodeServerFrame(unknown).kind, ServerFrame::Kind::kUnknown);
  }
  // In order: a token announced as 5 bytes with 1 present, an error code missing its last byte, a
  // type of 4 letters with 1 present, a number where the type should be, and a map whose count is
  // cut in half.
  for (const std::string& broken :
       {Bytes({0x0A, 5, 'a'}), Bytes({0x0B, 0xCD, 0x87}), Bytes({0x0D, 0xA4, 's'}),
        Bytes({0x0D, 0x07, 0x90}), Bytes({0x0D, 0xA1, 'x', 0xDE, 0x00})}) {
    EXPECT_EQ(DecodeServerFrame(broken).kind, ServerFrame::Kind::kMalformed);
  }
}

// The id drops the padding and uses the URL alphabet: "?>?" ends in "_" where plain Base64 has
// "/". The bytes are UTF-8, so "é" is C3 A9 and gives "w6k". Case is kept, so "Oak" and "oak" are
// different rooms.
TEST(ColyseusFrames, FriendRoomIdIsBase64UrlOfTheNameAsTyped) {
  EXPECT_EQ(FriendRoomId("Kitchen"), "S2l0Y2hlbg");
  EXPECT_EQ(FriendRoomId("oak"), "b2Fr");
  EXPECT_EQ(FriendRoomId("?>?"), "Pz4_");
  EXPECT_EQ(FriendRoomId("é"), "w6k");
  EXPECT_NE(FriendRoomId("Oak"), FriendRoomId("oak"));
}

using platform::headless::ScriptedTransport;

// A ready-made room over a scripted transport and a clock that moves only when a test sets it.
// Tests feed replies and frames in, drain the room, and compare what it reported and what it asked
// for.
class Protocol : public ::testing::Test {
 protected:
  Protocol() {
    // The room takes ownership of the transport and the fixture keeps a plain pointer to look into
    // it. That pointer is good only as long as the room lives, so a test that replaces the room
    // must replace the pointer too.
    auto owned = std::make_unique<ScriptedTransport>();
    transport = owned.get();
    room = std::make_unique<ColyseusRoom>(std::move(owned), "ws://127.0.0.1:2567/",
                                          [this] { return now; });
    room->SetAutomaticScreenSync(true);
  }
  void Reply(int status, const std::string& body) { transport->Reply(status, body); }
  void Frame(const std::string& bytes) { transport->Frame(bytes); }
  void Closed(int code) { transport->Closed(code); }
  // Receives until nothing is left. This is also what moves the room on: after a scripted reply or
  // a change of `now`, the next request shows up only once the room has been drained.
  std::vector<RoomMessage> Drain() {
    std::vector<RoomMessage> out;
    while (auto m = room->Receive()) out.push_back(*m);
    return out;
  }
  // Reads the event kind of each message whatever the message itself is, so it suits places where
  // only events are due. The messages are used up by it.
  std::vector<Kind> Events() {
    std::vector<Kind> kinds;
    for (const RoomMessage& m : Drain()) kinds.push_back(m.event.kind);
    return kinds;
  }
  // Takes the room through the health check to the point where matchmaking is allowed. The
  // assertion ends only this helper when it fails, not the test that called it.
  void Ready() {
    room->Connect("1");
    Reply(200, "{\"status\":\"ok\"}");
    ASSERT_EQ(Events(), std::vector<Kind>{Kind::kConnectedAndReady});
  }
  // A seat in room "r1" of process "p1"; seat 0 is the host.
  void Seated(int seat) {
    // The order is the server's: the reservation answers the matchmaking request, the joined frame
    // brings the token "t", and the seat frame completes the join. No window is given here, so a
    // dropped link is not retried.
    Reply(200, R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})");
    Frame(Bytes({0x0A, 1, 't', 4, 'n', 'o', 'n', 'e'}));
    Frame(RoomData("seat", {{"seat", seat}, {"host", seat == 0}}));
  }

  // The room reads this through the lambda each time it asks for the time, so timeouts and retries
  // are tested without waiting.
  double now = 0;
  ScriptedTransport* transport;
  std::unique_ptr<ColyseusRoom> room;
};

// The ws address becomes http for requests, and its trailing slash is not doubled before "health".
// The reply's status is enough: an empty JSON object still makes the room ready.
TEST_F(Protocol, Connect_AsksTheServerIsUpThenIsReady) {
  room->Connect("1");
  EXPECT_EQ(transport->requests.back(), "GET http://127.0.0.1:2567/health");
  EXPECT_FALSE(room->IsConnected());
  Reply(200, "{}");
  EXPECT_EQ(Events(), std::vector<Kind>{Kind::kConnectedAndReady});
  EXPECT_TRUE(room->IsConnectedAndReady());
}

// A failed health check gives one disconnection with the cause "refused", so the caller can tell
// it from a disconnection it asked for.
TEST_F(Protocol, ServerDown_IsADisconnectionNotRequested) {
  room->Connect("1");
  transport->events.push_back({TransportEvent::Kind::kHttpFailed, 0, 0, "refused"});
  auto messages = Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].event.kind, Kind::kDisconnected);
  EXPECT_EQ(messages[0].event.cause, DisconnectCause::kRefused);
  EXPECT_FALSE(room->IsConnected());
}

TEST_F(Protocol, CreateFriendRoom_ThenSeatZeroMakesTheHost) {
  Ready();
  room->CreateRoom("oak", {2, false});
  EXPECT_EQ(transport->requests.back(),
            R"(POST http://127.0.0.1:2567/matchmake/create/friend {"name":"oak","version":"1"})");
  Seated(0);
  // The creator gets two events in this order, created and then joined. The request itself reports
  // nothing beforehand.
  EXPECT_EQ(Events(), (std::vector<Kind>{Kind::kRoomCreated, Kind::kJoinedRoom}));
  // The socket's path is the process id followed by the room id, both taken from the reservation,
  // with the session id as the query.
  EXPECT_EQ(transport->requests.back(), "OPEN ws://127.0.0.1:2567/p1/r1?sessionId=s1");
  // The acknowledgement must be the first thing sent over the new socket, ahead of any call.
  EXPECT_EQ(transport->sent.front(), JoinAcknowledgement());
  EXPECT_TRUE(room->IsHost());
}

// One refused matchmaking request: `create` chooses between creating and joining, and the status
// and body are the server's answer. PrintTo makes a failing case show its name in place of its raw
// bytes.
struct FailureCase {
  const char* name;
  bool create;
  int status;
  const char* body;
  Kind expected;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class RequestFails : public Protocol, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RequestFails, Refused_ReportsItsFailureAndStaysReady) {
  Ready();
  if (GetParam().create) {
    room->CreateRoom("oak", {2, false});
  } else {
    room->JoinRoom("oak");
    // A friend's room is joined by the id made from its name: "oak" becomes "b2Fr". The version is
    // the one given to Connect.
    EXPECT_EQ(transport->requests.back(),
              R"(POST http://127.0.0.1:2567/matchmake/joinById/b2Fr {"version":"1"})");
  }
  Reply(GetParam().status, GetParam().body);
  auto messages = Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].event.kind, GetParam().expected);
  // A refusal ends only the attempt. The room stays ready, so another name can be tried without
  // connecting again.
  EXPECT_TRUE(room->IsConnectedAndReady());
}

// A status of 200 is not success by itself: a body with an error code, or one that is not JSON, is
// a failure as well. The reverse holds too, as a 500 fails although its body is valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Matchmaking, RequestFails,
    ::testing::Values(FailureCase{"NameTaken", true, 200, R"({"code":4300,"error":"taken"})",
                                  Kind::kCreateRoomFailed},
                      FailureCase{"RoomMissing", false, 200, R"({"code":4212,"error":"not found"})",
                                  Kind::kJoinRoomFailed},
                      FailureCase{"NotJson", false, 200, "<html>", Kind::kJoinRoomFailed},
                      FailureCase{"OddStatus", true, 500, "{}", Kind::kCreateRoomFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Protocol, InTheRoom_CallsCarryTheirSenderAndTargetAndLoadsAreCountedOnce) {
  Ready();
  room->JoinRoom("oak");
  Seated(1);
  // Clears the events of joining, so that the messages counted below start with the other player's
  // entry.
  Drain();
  Frame(RoomData("entered", {{"seat", 0}}));
  // This device sits in seat 1, so a call marked with seat 1 is its own coming back from the
  // server, and the one from seat 0 is the other player's.
  Frame(RoomData("call", {{"m", "ClickBoard"}, {"t", "all"}, {"a", {5}}, {"seat", 1}}));
  Frame(RoomData("call", {{"m", "SetBlockColor"}, {"t", "other"}, {"a", {2}}, {"seat", 0}}));
  Frame(RoomData("load", {{"screen", "PlayScene"}, {"n", 1}}));
  // The same load number a second time must be dropped: five frames give four messages, and the
  // screen is loaded once.
  Frame(RoomData("load", {{"screen", "PlayScene"}, {"n", 1}}));
  auto messages = Drain();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].event.kind, Kind::kPlayerEntered);
  EXPECT_EQ(messages[1].call.method, "ClickBoard");
  EXPECT_TRUE(messages[1].call.fromThisDevice);
  EXPECT_EQ(messages[1].call.target, CallTarget::kAll);
  EXPECT_EQ(messages[1].call.args, CallArgs{5});
  EXPECT_FALSE(messages[2].call.fromThisDevice);
  EXPECT_EQ(messages[2].call.target, CallTarget::kOther);
  EXPECT_EQ(messages[3].screen, "PlayScene");
  // The first call of this device carries c = 1. The expected keys can be compared byte for byte
  // because the JSON library keeps an object's keys sorted.
  room->SendCall(CallTarget::kAll, "MoveBlock", {3, 4});
  EXPECT_EQ(transport->sent.back(),
            RoomData("call", {{"a", {3, 4}}, {"c", 1}, {"m", "MoveBlock"}, {"t", "all"}}));
}

// One way for a room to end. The cause is compared only when a disconnection is expected, so for a
// requested leave it has no effect.
struct EndCase {
  const char* name;
  bool shutdownNotice;
  bool leaving;
  Kind expected;
  DisconnectCause cause;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class RoomEnds : public Protocol, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoomEnds, SocketCloses_TheRightEvent) {
  Ready();
  room->JoinRandomOrCreateRoom({});
  Seated(0);
  Drain();
  if (GetParam().shutdownNotice) {
    // The server disconnects the other player first: that is no leaving, so no win.
    Frame(RoomData("shutdown", nullptr));
    Frame(RoomData("left", {{"seat", 1}}));
  }
  if (GetParam().leaving) {
    room->LeaveRoom();
    EXPECT_EQ(transport->sent.back(), LeaveRequest());
  }
  // A leave that was asked for ends with the server's code 4000, any other end here with 1006. The
  // room must combine the code with what came before it to choose the event.
  Closed(GetParam().leaving ? 4000 : 1006);
  auto messages = Drain();
  // Exactly one message: the other seat's departure after a shutdown notice must not be reported
  // as a player leaving.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].event.kind, GetParam().expected);
  if (GetParam().expected == Kind::kDisconnected) {
    EXPECT_EQ(messages[0].event.cause, GetParam().cause);
  }
  EXPECT_FALSE(room->InRoom());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RoomEnds,
    ::testing::Values(
        EndCase{"Broken", false, false, Kind::kDisconnected, DisconnectCause::kConnectionLost},
        EndCase{"ServerShutdown", true, false, Kind::kDisconnected, DisconnectCause::kServerClosed},
        EndCase{"Left", false, true, Kind::kLeftRoom, DisconnectCause::kRequested}),
    [](const auto& info) { return std::string(info.param.name); });

// The disconnection is the caller's own, so it is reported as requested. The socket's close that
// follows must not add a second event.
TEST_F(Protocol, Disconnect_IsReportedAsRequestedAndTheCloseAfterwardsIsQuiet) {
  Ready();
  room->JoinRandomOrCreateRoom({});
  Seated(1);
  Drain();
  room->Disconnect();
  Closed(1000);
  auto messages = Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].event.cause, DisconnectCause::kRequested);
}

// The numbers in the order they arrive, and those that should have been handed on after the last
// one.
struct OrderCase {
  const char* name;
  std::vector<int> arriving;
  std::vector<int> applied;
};

// Take returns what has become ready. With 1, 3, 4, 2 arriving, 1 is handed on at once, 3 and 4
// are held back with nothing returned, and 2 then releases 2, 3 and 4 together. A number already
// handed on returns nothing, and what lies behind a gap stays held until the gap is filled.
TEST(ArrivalOrder, EachNumberIsAppliedOnceAndInOrder) {
  const OrderCase cases[] = {
      {"in order", {1, 2, 3}, {1, 2, 3}},
      {"a duplicate", {1, 2, 2, 1, 3}, {1, 2, 3}},
      {"one overtaking another", {2, 1, 3}, {1, 2, 3}},
      {"a gap filled late", {1, 3, 4, 2}, {1, 2, 3, 4}},
      {"a gap never filled", {1, 3}, {1}},
  };
  for (const OrderCase& c : cases) {
    ArrivalOrder<int> order;
    std::vector<int> applied;
    for (int number : c.arriving) {
      for (int ready : order.Take(number, number)) applied.push_back(ready);
    }
    EXPECT_EQ(applied, c.applied) << c.name;
  }
}

// Seated in a full friend room whose server keeps a seat 20 s, on a clock the test moves.
class Rejoin : public Protocol {
 protected:
  Rejoin() { SeatInFullRoom(); }
  // Two things make the seat one that can be taken back: the window in the seat frame and the
  // other player's entry, which fills the room. It starts again from Connect, so a test may call
  // it once more after the seat is lost.
  void SeatInFullRoom() {
    Ready();
    room->JoinRoom("oak");
    Reply(200, R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})");
    Frame(Joined("t1"));
    Frame(RoomData("seat", {{"seat", 1}, {"host", false}, {"window", 20}}));
    Frame(RoomData("entered", {{"seat", 0}}));
    Drain();
  }
  // A joined frame with the given token, whose length goes into one byte ahead of it. Each join
  // may bring a new token, and the newest is the one to reconnect with.
  static std::string Joined(const std::string& token) {
    return Bytes({0x0A, int(token.size())}) + token + Bytes({4, 'n', 'o', 'n', 'e'});
  }
  // A call from the other player's seat. `q` is the server's number for what it sends to this
  // seat, separate from `c`, which numbers the calls this device sends.
  static std::string Call(int q, int point) {
    return RoomData("call",
                    {{"m", "ClickBoard"}, {"t", "all"}, {"a", {point}}, {"seat", 0}, {"q", q}});
  }
  // Keeps only the calls and discards events, so use Drain where both matter.
  std::vector<int> PointsCalled() {
    std::vector<int> points;
    for (const RoomMessage& m : Drain()) {
      if (m.kind == RoomMessage::Kind::kCall) points.push_back(std::get<int>(m.call.args[0]));
    }
    return points;
  }
  static std::string Reconnect(const std::string& token) {
    return "POST http://127.0.0.1:2567/matchmake/reconnect/r1 {\"reconnectionToken\":\"" + token +
           "\"}";
  }
  // The request under way fails in the network, with no answer from the server. That is worth
  // another try, unlike an answer which refuses the seat.
  void Failed() { transport->events.push_back({TransportEvent::Kind::kHttpFailed, 0, 0, "down"}); }
};

TEST_F(Rejoin, ADrop_IsTriedAgainLessAndLessOftenWithTheNewestToken_AndGoesOnWhereItWas) {
  Frame(Call(1, 4));
  Frame(Call(2, 5));
  EXPECT_EQ(PointsCalled(), (std::vector<int>{4, 5}));
  // This is call 1 and goes out over the live link. The one for point 7 below is call 2, made
  // while the link is down, and has to be kept until the server can take it.
  room->SendCall(CallTarget::kAll, "ClickBoard", {6});
  Closed(1006);
  EXPECT_EQ(Events(), std::vector<Kind>{Kind::kReconnecting});
  EXPECT_TRUE(room->InRoom()) << "the seat is still this device's";
  const std::size_t sentBefore = transport->sent.size();
  room->SendCall(CallTarget::kAll, "ClickBoard", {7});
  EXPECT_EQ(transport->sent.size(), sentBefore) << "nothing goes out over a dead link";
  // The first try goes out at once, without a delay, and carries the token of the last join.
  EXPECT_EQ(transport->requests.back(), Reconnect("t1"));
  // The network is still down: the next try waits, and the one after waits longer. Each row
  // fails at `failedAt`; nothing is asked at `tooSoon`, and the next try goes at `due`.
  struct Try {
    double failedAt, tooSoon, due;
  };
  // The rows bound each wait: over 0.2 and at most 0.3 s after the first failure, over 0.4 and at
  // most 0.6 s after the second, over 0.9 and at most 1.05 s after the third.
  for (const Try& next : {Try{0, 0.2, 0.3}, Try{0.3, 0.7, 0.9}, Try{0.9, 1.8, 1.95}}) {
    now = next.failedAt;
    Failed();
    Drain();
    now = next.tooSoon;
    Drain();
    // A failed try leaves "CLOSE" as the last request, so finding it still there shows that no new
    // try has started.
    EXPECT_EQ(transport->requests.back(), "CLOSE") << "asked again at " << now;
    now = next.due;
    Drain();
    EXPECT_EQ(transport->requests.back(), Reconnect("t1")) << "not asked again at " << now;
  }
  Reply(200, R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})");
  Drain();
  EXPECT_EQ(transport->requests.back(),
            "OPEN ws://127.0.0.1:2567/p1/r1?sessionId=s1&reconnectionToken=t1");
  Frame(Joined("t2"));
  EXPECT_TRUE(Events().empty()) << "back only once what was missed has come";
  ASSERT_GE(transport->sent.size(), 2u);
  EXPECT_EQ(transport->sent[transport->sent.size() - 2], JoinAcknowledgement());
  // The number is that of the last call applied here, 2, so the server knows to send what came
  // after it.
  EXPECT_EQ(transport->sent.back(), RoomData("resume", {{"q", 2}}));
  // The server had taken call 1 only: call 2 goes again. What it resends is applied once.
  Frame(Call(3, 8));
  // Says that the server has call 1. The room answers by sending call 2 again and counts as
  // reconnected. The repeated frame 2 after it was applied before the drop and must give nothing,
  // which leaves two messages.
  Frame(RoomData("resumed", {{"c", 1}}));
  Frame(Call(2, 5));
  std::vector<RoomMessage> back = Drain();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(std::get<int>(back[0].call.args[0]), 8);
  EXPECT_EQ(back[1].event.kind, Kind::kReconnected);
  EXPECT_EQ(transport->sent.back(),
            RoomData("call", {{"a", {7}}, {"c", 2}, {"m", "ClickBoard"}, {"t", "all"}}));
  // A second drop asks with the token of the last join.
  Closed(1006);
  Drain();
  EXPECT_EQ(transport->requests.back(), Reconnect("t2"));
}

TEST_F(Rejoin, TheWindowOverOrTheSeatGivenUp_IsTheLostConnection) {
  // Two ends for a kept seat. In the first round each try fails until the 20 s window is over; in
  // the second the server answers with an error code, which ends it on the first try.
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the server gave the seat up" : "the window ran out");
    Closed(1006);
    EXPECT_EQ(Events(), std::vector<Kind>{Kind::kReconnecting});
    std::vector<RoomMessage> messages;
    if (refused) {
      Reply(200, R"({"code":4214,"error":"reconnection token invalid or expired."})");
      messages = Drain();
    } else {
      // The clock moves a second per round and each try fails. The limit of 30 s keeps the loop
      // finite if the room were never to give up.
      for (const double start = now; room->InRoom() && now < start + 30; now += 1) {
        Failed();
        for (const RoomMessage& m : Drain()) messages.push_back(m);
      }
      EXPECT_GE(now, 20) << "given up before the window was over";
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].event.kind, Kind::kDisconnected);
    EXPECT_EQ(messages[0].event.cause, DisconnectCause::kConnectionLost);
    EXPECT_FALSE(room->InRoom());
    SeatInFullRoom();  // again, for the second round
  }
}

// A later run of the app (the system ended the first) takes the kept seat back with its token,
// is sent the room's whole log, skips the screen load it had already made, and numbers its calls
// on after those the server took from the first run.
TEST_F(Rejoin, AKeptSeat_IsTakenBackByALaterRun_WithEverythingTheSeatWasSent) {
  room->SetAutomaticScreenSync(true);
  // The load and the call share one sequence, q = 1 and q = 2. The load has its own number n
  // besides, by which a later run knows that it was already made.
  Frame(RoomData("load", {{"screen", "PlayScene"}, {"n", 1}, {"q", 1}}));
  Frame(Call(2, 4));
  Drain();
  // Taken before the first room is replaced below, since the string is all that passes from one
  // run to the next.
  const std::string kept = room->KeptSeat();
  ASSERT_FALSE(kept.empty());
  auto owned = std::make_unique<ScriptedTransport>();
  transport = owned.get();
  // Assigning the new room destroys the first one with its transport, as if the app had ended. The
  // address lacks the trailing slash used before, and the seat still counts as this server's.
  room = std::make_unique<ColyseusRoom>(std::move(owned), "ws://127.0.0.1:2567",
                                        [this] { return now; });
  room->SetAutomaticScreenSync(true);
  // No Connect comes first: the kept seat alone is enough to start reconnecting. The room counts
  // as joined at once, with the host flag taken from the kept seat.
  room->ResumeSeat(kept);
  EXPECT_EQ(Events(), std::vector<Kind>{Kind::kReconnecting});
  EXPECT_TRUE(room->InRoom());
  EXPECT_FALSE(room->IsHost());
  EXPECT_EQ(transport->requests.back(), Reconnect("t1"));
  Reply(200, R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})");
  Drain();
  EXPECT_EQ(transport->requests.back(),
            "OPEN ws://127.0.0.1:2567/p1/r1?sessionId=s1&reconnectionToken=t1");
  Frame(Joined("t2"));
  Drain();
  // The new run has applied nothing yet, so it resumes from 0 and is sent the whole log, not just
  // what came after the drop.
  EXPECT_EQ(transport->sent.back(), RoomData("resume", {{"q", 0}}));
  Frame(RoomData("load", {{"screen", "PlayScene"}, {"n", 1}, {"q", 1}}));
  Frame(Call(2, 4));
  // The server reports three calls taken from this seat, so the next one must be number 4.
  // Starting from 1 again would repeat numbers that the server has already counted.
  Frame(RoomData("resumed", {{"c", 3}}));
  std::vector<RoomMessage> back = Drain();
  ASSERT_EQ(back.size(), 2u) << "the screen load was made by the first run";
  EXPECT_EQ(std::get<int>(back[0].call.args[0]), 4);
  EXPECT_EQ(back[1].event.kind, Kind::kReconnected);
  room->SendCall(CallTarget::kAll, "ClickBoard", {9});
  EXPECT_EQ(transport->sent.back(),
            RoomData("call", {{"a", {9}}, {"c", 4}, {"m", "ClickBoard"}, {"t", "all"}}));
  EXPECT_EQ(json::parse(room->KeptSeat()).value("token", ""), "t2") << "the newest token is kept";
}

// A kept seat that is not whole, not for this server, or holds what could change a URL is never
// asked for: the seat is lost at once.
TEST_F(Rejoin, AKeptSeatThatIsNotSound_IsLostWithoutAskingAnyone) {
  const json kept = json::parse(room->KeptSeat());
  struct Case {
    const char* name;
    std::string seat;
  };
  // Changes one entry of a sound seat, so each case below can fail for one reason only.
  auto with = [&kept](const char* key, const json& value) {
    json changed = kept;
    changed[key] = value;
    return changed.dump();
  };
  // A seat's values go into addresses, so their content matters and not just their type:
  // "t1&sessionId=x" would add a second session id to the query, and a base with "?" would turn
  // the path after it into a query.
  const std::vector<Case> cases = {
      {"not JSON", "{"},
      {"another server", with("server", "ws://elsewhere:2567")},
      {"a token that changes the URL", with("token", "t1&sessionId=x")},
      {"a base with a query", with("base", "ws://127.0.0.1:2567/?x")},
      {"a base of another scheme", with("base", "wss://127.0.0.1:2567")},
      {"no window", with("window", 0)},
      {"no seat", with("seat", "one")},
  };
  for (const Case& c : cases) {
    auto owned = std::make_unique<ScriptedTransport>();
    ScriptedTransport* later = owned.get();
    ColyseusRoom resumed(std::move(owned), "ws://127.0.0.1:2567", [this] { return now; });
    resumed.ResumeSeat(c.seat);
    std::optional<RoomMessage> lost = resumed.Receive();
    ASSERT_TRUE(lost) << c.name;
    EXPECT_EQ(lost->event.kind, Kind::kDisconnected) << c.name;
    EXPECT_EQ(lost->event.cause, DisconnectCause::kConnectionLost) << c.name;
    // The seat must be turned down before anything is sent: there is no matchmaking request and no
    // attempt to open a socket.
    EXPECT_TRUE(later->requests.empty()) << c.name;
    EXPECT_FALSE(resumed.InRoom()) << c.name;
  }
}

// There is no link over which to ask the server, so leaving does not wait for its close. The
// connection still counts as ready, and a new room can be looked for at once.
TEST_F(Rejoin, LeavingWhileReconnecting_LeavesAtOnce) {
  Closed(1006);
  Drain();
  room->LeaveRoom();
  EXPECT_EQ(Events(), std::vector<Kind>{Kind::kLeftRoom});
  EXPECT_FALSE(room->InRoom());
  EXPECT_TRUE(room->IsConnectedAndReady());
}

TEST_F(Protocol, ADropBeforeTheRoomIsFull_IsTheLostConnectionAsBefore) {
  Ready();
  room->JoinRandomOrCreateRoom({});
  Reply(200, R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})");
  Frame(Bytes({0x0A, 1, 't', 4, 'n', 'o', 'n', 'e'}));
  // The window is given, but no other player has entered. The window alone does not make the seat
  // a kept one, so the drop below is final and no reconnecting is reported.
  Frame(RoomData("seat", {{"seat", 0}, {"host", true}, {"window", 20}}));
  Drain();
  EXPECT_TRUE(room->KeptSeat().empty()) << "a seat is kept only in a full room";
  Closed(1006);
  auto messages = Drain();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].event.cause, DisconnectCause::kConnectionLost);
}

// A server that sends what no room server sends. Every case ends as a lost connection, which the
// lobby and the play screen show as the network's fault; none throws or crashes.
using net_test::HostileCase;

class HostileServer : public Protocol, public ::testing::WithParamInterface<HostileCase> {};

// Feeds one spoiled step into an otherwise sound join and checks that it ends as a lost
// connection, with the connection given up as a whole.
TEST_P(HostileServer, AnythingOutOfShape_IsALostConnection) {
  const HostileCase& c = GetParam();
  Ready();
  room->JoinRandomOrCreateRoom({});
  // An empty field in a case means that this step is sound: the valid reservation or seat frame
  // takes its place, so a case spells out only what it spoils.
  Reply(200, c.reply.empty() ? net_test::ValidReservation() : c.reply);
  Frame(net_test::JoinedFrame());
  Frame(c.seat.empty() ? net_test::SeatFrame() : c.seat);
  if (!c.frame.empty()) Frame(c.frame);
  std::vector<RoomMessage> messages = Drain();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().event.kind, Kind::kDisconnected);
  EXPECT_EQ(messages.back().event.cause, DisconnectCause::kConnectionLost);
  // Messages may come before the disconnection, but none of them may be a call: nothing out of
  // shape reaches the game as a move.
  for (const RoomMessage& m : messages) EXPECT_NE(m.kind, RoomMessage::Kind::kCall);
  EXPECT_FALSE(room->IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileServer, ::testing::ValuesIn(net_test::HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Being let in by the server is not enough: without a seat frame the join never completes. The
// time limit lies between 19 and 21 s on the test's clock, and passing it ends the whole
// connection.
TEST_F(Protocol, NoSeatInTime_IsALostConnection) {
  Ready();
  room->JoinRandomOrCreateRoom({});
  Reply(200, R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})");
  Frame(Bytes({0x0A, 1, 't', 4, 'n', 'o', 'n', 'e'}));
  now = 19;
  EXPECT_TRUE(Drain().empty()) << "still within the time to join";
  now = 21;
  EXPECT_EQ(Events(), std::vector<Kind>{Kind::kDisconnected});
  EXPECT_FALSE(room->IsConnected());
}

}  // namespace
}  // namespace platform::net
