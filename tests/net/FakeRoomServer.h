#pragma once
// A room server on a free loopback port that answers as its script says: the health check, the
// matchmaking request and the room's WebSocket, down to raw bytes under HTTP and the socket. Run
// by polling in the test's own thread. While the room's socket holds, it is pinged every 0.2 s,
// so the client's dead-link time never ends a case the client's own checks should end.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/LoopbackServers.h"

namespace net_test {

struct WireScript {
  std::string health = HttpOk("{}");  // raw answer to GET /health; never answered when empty
  std::string matchmaking;  // raw answer to the matchmaking POST; never answered when empty
  std::string endless;      // written after the answer again and again until the client goes
  bool hold = false;        // after the answer, or the broken bytes, the connection stays open
  // Raw bytes in place of accepting the WebSocket; never answered when empty.
  std::optional<std::string> upgradeAnswer;
  std::vector<std::string> messages;  // the socket's binary messages, in order
  std::size_t lastRepeats = 0;        // the last message goes this many times more
  std::string broken;  // raw bytes under the WebSocket after the messages; no pings after them

  // 200 with its Content-Length.
  static std::string HttpOk(const std::string& body);
};

class FakeRoomServer {
 public:
  FakeRoomServer();
  ~FakeRoomServer();

  // ws://127.0.0.1:port
  std::string Url() const;
  // Every connection of the script before is dropped.
  void Play(WireScript script);
  void Poll();

 private:
  class Connection;
  void Accept(PlainStream stream);

  asio::io_context io_;
  std::shared_ptr<const WireScript> script_ = std::make_shared<WireScript>();
  std::vector<std::shared_ptr<Connection>> live_;
  Listener<PlainStream> listener_;
};

}  // namespace net_test
