#pragma once
// The transport of the browser build: HTTP through the browser's fetch and the WebSocket through
// the browser's own, both reporting from the browser's event callbacks into a queue that Poll()
// hands out in order. The browser keeps the connections and their time limits, except the
// dead link: the page never sees the server's pings, so the server's beat messages (and any
// other arrival) are what keep the link alive, looked at whenever the game polls.
#include <emscripten/fetch.h>
#include <emscripten/websocket.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/net/Transport.h"

namespace platform::net {

class BrowserTransport : public Transport {
 public:
  explicit BrowserTransport(double deadLinkSeconds) : deadLinkSeconds_(deadLinkSeconds) {}
  ~BrowserTransport() override;
  BrowserTransport(const BrowserTransport&) = delete;
  BrowserTransport& operator=(const BrowserTransport&) = delete;

  void Get(const std::string& url) override;
  void Post(const std::string& url, const std::string& jsonBody) override;
  void Open(const std::string& url) override;
  void Send(const std::string& binary) override;
  void Close() override;
  std::optional<TransportEvent> Poll() override;
  bool Busy() const override;

 private:
  void Request(const char* method, const std::string& url, const std::string& body);
  void Finished(emscripten_fetch_t* fetch);
  void Forget();
  void HeardFrom();
  // Ends the socket as broken when nothing has arrived for the dead-link time.
  void CheckLink();
  static EM_BOOL OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* self);
  static EM_BOOL OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* self);
  static EM_BOOL OnClose(int, const EmscriptenWebSocketCloseEvent* event, void* self);

  std::deque<TransportEvent> events_;
  emscripten_fetch_t* request_ = nullptr;
  std::string requestBody_;  // fetch reads it while the request runs
  EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
  double deadLinkSeconds_;
  double silentMs_ = 0;  // since the last arrival, counted while the page polls
  double lastPollMs_ = 0;
};

}  // namespace platform::net
