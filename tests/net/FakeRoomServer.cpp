/*
 * Plays a WireScript against each client that connects. A connection reads one HTTP request and
 * sends the raw reply for it, or turns into a WebSocket that sends the messages in order and then
 * either raw bytes or pings. Handlers run only inside Poll(), in the caller's thread, so nothing
 * is locked. A pending handler owns its connection through a shared pointer, so clearing live_
 * alone ends nothing: Drop() must come first.
 */
#include "net/FakeRoomServer.h"

#include <boost/asio/steady_timer.hpp>
#include <chrono>

namespace net_test {

std::string WireScript::HttpOk(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

class FakeRoomServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(PlainStream stream, std::shared_ptr<const WireScript> script)
      : stream_(std::move(stream)), script_(std::move(script)), pings_(stream_.get_executor()) {}

  void Start() {
    http::async_read(stream_, buffer_, request_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (!error) self->Answer();
                     });
  }

  // Closing the socket ends pending reads and writes with an error. A handler whose work had
  // already succeeded but which has not run yet sees no error, so gone_ is what tells the write
  // and ping handlers to stop.
  void Drop() {
    gone_ = true;
    pings_.cancel();
    beast::error_code ignored;
    Lowest().socket().close(ignored);
  }

 private:
  // Once ws_ exists, stream_ has been moved from, so raw writes and the close must go to the
  // socket under ws_.
  PlainStream& Lowest() { return ws_ ? beast::get_lowest_layer(*ws_) : stream_; }

  void Answer() {
    if (!websocket::is_upgrade(request_)) {
      return Raw(request_.target() == "/health" ? script_->health : script_->matchmaking);
    }
    if (script_->upgradeAnswer) return Raw(*script_->upgradeAnswer);
    ws_.emplace(std::move(stream_));
    ws_->binary(true);
    ws_->async_accept(request_, [self = shared_from_this()](beast::error_code error) {
      if (error) return;
      self->Read();
      self->SendNext();
    });
  }

  // Raw bytes, then the endless ones, holding or hanging up.
  void Raw(const std::string& bytes) {
    if (bytes.empty()) return;
    // The buffer only points at the script's string; script_ keeps it alive until the write ends,
    // even after Play() has put in a new script.
    asio::async_write(Lowest(), asio::buffer(bytes),
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                        if (error || self->gone_) return;
                        if (!self->script_->endless.empty()) return self->WriteEndless();
                        if (!self->script_->hold) self->Drop();
                      });
  }

  void WriteEndless() {
    asio::async_write(Lowest(), asio::buffer(script_->endless),
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                        if (!error && !self->gone_) self->WriteEndless();
                      });
  }

  // Reading answers the client's pings and its closing.
  void Read() {
    ws_->async_read(readBuffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Drop();
      self->readBuffer_.consume(self->readBuffer_.size());
      self->Read();
    });
  }

  void SendNext() {
    const auto& messages = script_->messages;
    // With three messages and lastRepeats 99 the total is 102: sent_ 0 to 2 picks each message
    // once, 3 to 101 picks index 2 again. With no messages the total is 0, so size() - 1 below is
    // never reached and cannot wrap.
    const std::size_t total = messages.size() + (messages.empty() ? 0 : script_->lastRepeats);
    if (sent_ == total) {
      if (!script_->broken.empty()) return Raw(script_->broken);
      return Ping();
    }
    const std::string& next = messages[std::min(sent_, messages.size() - 1)];
    ws_->async_write(asio::buffer(next),
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (error || self->gone_) return;
                       ++self->sent_;
                       self->SendNext();
                     });
  }

  void Ping() {
    pings_.expires_after(std::chrono::milliseconds(200));
    pings_.async_wait([self = shared_from_this()](beast::error_code error) {
      if (error || self->gone_) return;
      self->ws_->async_ping({}, [self](beast::error_code error) {
        if (!error && !self->gone_) self->Ping();
      });
    });
  }

  PlainStream stream_;
  std::shared_ptr<const WireScript> script_;
  asio::steady_timer pings_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  std::optional<websocket::stream<PlainStream>> ws_;
  beast::flat_buffer readBuffer_;
  std::size_t sent_ = 0;
  bool gone_ = false;
};

FakeRoomServer::FakeRoomServer()
    : listener_(io_, nullptr, [this](PlainStream stream) { Accept(std::move(stream)); }) {}

FakeRoomServer::~FakeRoomServer() {
  for (const auto& connection : live_) connection->Drop();
}

std::string FakeRoomServer::Url() const {
  return "ws://127.0.0.1:" + std::to_string(listener_.Port());
}

void FakeRoomServer::Play(WireScript script) {
  for (const auto& connection : live_) connection->Drop();
  live_.clear();
  script_ = std::make_shared<const WireScript>(std::move(script));
}

void FakeRoomServer::Poll() {
  // A context that ran out of work stays stopped, and poll() would then return without running a
  // handler.
  if (io_.stopped()) io_.restart();
  io_.poll();
}

void FakeRoomServer::Accept(PlainStream stream) {
  // shared_from_this() needs an owner, so reading begins in Start() and not in the constructor.
  live_.push_back(std::make_shared<Connection>(std::move(stream), script_));
  live_.back()->Start();
}

}  // namespace net_test
