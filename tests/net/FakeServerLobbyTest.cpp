// The game's own client, over Boost.Beast, against a fake room server on loopback. Whatever the
// server answers, and however it breaks the HTTP or the WebSocket under the protocol, the random
// lobby ends with its network message: no crash, no exit, no wait without end. Nothing longer
// than the transport's limit ever reaches the protocol, so no flood of frames fills the memory.
#include <chrono>
#include <functional>
#include <thread>

#include "net/FakeRoomServer.h"
#include "net/HostileReplies.h"
#include "online/OnlineFixture.h"
#include "platform/net/BeastTransport.h"
#include "platform/net/ColyseusRoom.h"

namespace morris::testing {
namespace {

using net_test::WireScript;
using platform::net::BeastTransport;
using platform::net::Transport;
using platform::net::TransportEvent;

const char* const kNetworkMessage = "Check <br>your network connection";
// The native transport's limit for a reply body or a socket message (docs/room-server.md).
constexpr std::size_t kLongestArrival = 64 * 1024;

// Hands on what Beast reports and keeps the length of the longest body or message.
class MeasuredTransport : public Transport {
 public:
  MeasuredTransport(std::unique_ptr<Transport> inner, std::size_t& longest)
      : inner_(std::move(inner)), longest_(longest) {}
  void Get(const std::string& url) override { inner_->Get(url); }
  void Post(const std::string& url, const std::string& body) override { inner_->Post(url, body); }
  void Open(const std::string& url) override { inner_->Open(url); }
  void Send(const std::string& binary) override { inner_->Send(binary); }
  void Close() override { inner_->Close(); }
  bool Busy() const override { return inner_->Busy(); }
  std::optional<TransportEvent> Poll() override {
    std::optional<TransportEvent> event = inner_->Poll();
    if (event) longest_ = std::max(longest_, event->body.size());
    return event;
  }

 private:
  std::unique_ptr<Transport> inner_;
  std::size_t& longest_;
};

// Short limits, so the cases that wait for one take a second at most. The matchmaking's own
// 20 s are never reached: a case still waiting then is a fault.
BeastTransport::Options ShortLimits() {
  BeastTransport::Options options;
  options.connectTimeoutSeconds = 0.5;
  options.requestTimeoutSeconds = 0.5;
  options.deadLinkSeconds = 1;
  return options;
}

class FakeServerLobby : public Online {
 protected:
  FakeServerLobby()
      : Online([this](const std::string&) -> std::unique_ptr<platform::RoomService> {
          return std::make_unique<platform::net::ColyseusRoom>(
              std::make_unique<MeasuredTransport>(std::make_unique<BeastTransport>(ShortLimits()),
                                                  longest_),
              server_.Url());
        }) {}

  void SetUp() override {
    group().afterFrame = [this] {
      server_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    Launch("A");
  }

  bool ShowsTheNetworkMessage() {
    return Screen("A") == "OnlineGateScene" && Text("A", "InstructionText") == kNetworkMessage;
  }

  // The random lobby against `script`, until it shows the network message or ten seconds of real
  // time have gone by; then back to the title for the next case.
  void ExpectTheNetworkMessage(WireScript script) {
    server_.Play(std::move(script));
    longest_ = 0;
    Click("A", "Canvas2/Modes/OnlineButton");
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ShowsTheNetworkMessage() && std::chrono::steady_clock::now() < guard) Frame();
    ASSERT_TRUE(ShowsTheNetworkMessage()) << "on " << Screen("A");
    EXPECT_LE(longest_, kLongestArrival);
    D("A").app().BackKey();
    Wait(0.2);
    ASSERT_EQ(Screen("A"), "AppNameScene");
  }

  std::size_t longest_ = 0;
  net_test::FakeRoomServer server_;
};

// A server that answers matchmaking with `reply` and then seats the device with `seat`.
WireScript Seated(const std::string& reply, const std::string& seat) {
  WireScript script;
  script.matchmaking = WireScript::HttpOk(reply);
  script.messages = {net_test::JoinedFrame(), seat};
  return script;
}

TEST_F(FakeServerLobby, EveryHostileReplyAndFrame_EndsWithTheNetworkMessage) {
  for (const net_test::HostileCase& c : net_test::HostileCases()) {
    SCOPED_TRACE(c.name);
    WireScript script = Seated(c.reply.empty() ? net_test::ValidReservation() : c.reply,
                               c.seat.empty() ? net_test::SeatFrame() : c.seat);
    if (!c.frame.empty()) script.messages.push_back(c.frame);
    ASSERT_NO_FATAL_FAILURE(ExpectTheNetworkMessage(std::move(script)));
  }
}

// What a case changes in a server that would seat the device.
struct WireCase {
  const char* name;
  std::function<void(WireScript&)> change;
};

const std::string kCutReply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"room\":";
// A binary frame's header saying 256 bytes, then ten of them.
const std::string kCutFrame = std::string("\x82\x7E\x01\x00", 4) + "0123456789";

const WireCase kWireCases[] = {
    {"HealthNeverAnswered", [](WireScript& s) { s.health.clear(); }},
    {"ReplyNotHttp", [](WireScript& s) { s.matchmaking = "hello there\r\n\r\n"; }},
    {"ReplyCutAndClosed", [](WireScript& s) { s.matchmaking = kCutReply; }},
    {"ReplyCutAndNeverEnding",
     [](WireScript& s) {
       s.matchmaking = kCutReply;
       s.hold = true;
     }},
    {"BodyWithoutEnd",
     [](WireScript& s) {
       s.matchmaking = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
       s.endless = "400\r\n" + std::string(1024, '[') + "\r\n";
     }},
    {"HeaderWithoutEnd",
     [](WireScript& s) {
       s.matchmaking = "HTTP/1.1 200 OK\r\n";
       s.endless = "X-Pad: " + std::string(1000, 'x') + "\r\n";
     }},
    {"UpgradeNeverAnswered", [](WireScript& s) { s.upgradeAnswer = ""; }},
    {"UpgradeRefused",
     [](WireScript& s) {
       s.upgradeAnswer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
     }},
    {"FrameCutAndClosed", [](WireScript& s) { s.broken = kCutFrame; }},
    {"FrameCutAndNeverEnding",
     [](WireScript& s) {
       s.broken = kCutFrame;
       s.hold = true;
     }},
    {"FrameClaimingAnExbibyte",
     [](WireScript& s) {
       s.broken = std::string("\x82\x7F\x10\0\0\0\0\0\0\0", 10);
       s.hold = true;
     }},
    {"HundredFramesOf300Kilobytes",
     [](WireScript& s) {
       s.messages.push_back(platform::net::RoomData("call", nullptr) + std::string(300000, '\x91'));
       s.lastRepeats = 99;
     }},
};

TEST_F(FakeServerLobby, BrokenHttpAndWebSocket_EndWithTheNetworkMessage) {
  for (const WireCase& c : kWireCases) {
    SCOPED_TRACE(c.name);
    WireScript script = Seated(net_test::ValidReservation(), net_test::SeatFrame());
    c.change(script);
    ASSERT_NO_FATAL_FAILURE(ExpectTheNetworkMessage(std::move(script)));
  }
}

}  // namespace
}  // namespace morris::testing
