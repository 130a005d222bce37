#pragma once
// Servers for the transport tests on free loopback ports, run by polling the test's own
// io_context in the client's thread. Plain or TLS by their stream type.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace net_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Accepts every connection and hands it over, after the TLS handshake for a TLS stream.
template <class Stream>
class Listener {
 public:
  using Accepted = std::function<void(Stream)>;

  Listener(asio::io_context& io, asio::ssl::context* tls, Accepted accepted)
      : acceptor_(io, {asio::ip::make_address("127.0.0.1"), 0}),
        tls_(tls),
        accepted_(std::move(accepted)) {
    Accept();
  }

  unsigned short Port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error) return;
      HandOver(std::move(socket));
      Accept();
    });
  }

  void HandOver(tcp::socket socket) {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      auto stream = std::make_shared<TlsStream>(std::move(socket), *tls_);
      stream->async_handshake(asio::ssl::stream_base::server,
                              [this, stream](beast::error_code error) {
                                if (!error) accepted_(std::move(*stream));
                              });
    } else {
      accepted_(PlainStream(std::move(socket)));
    }
  }

  tcp::acceptor acceptor_;
  asio::ssl::context* tls_;
  Accepted accepted_;
};

// Reads each request and answers it with `reply` as raw bytes, then hangs up; with an empty reply
// it keeps the connection and never answers.
template <class Stream>
class HttpServer {
 public:
  HttpServer(asio::io_context& io, std::string reply, asio::ssl::context* tls = nullptr)
      : reply_(std::move(reply)), listener_(io, tls, [this](Stream s) { Serve(std::move(s)); }) {}

  unsigned short Port() const { return listener_.Port(); }
  const std::vector<http::request<http::string_body>>& Requests() const { return requests_; }

 private:
  struct Exchange {
    explicit Exchange(Stream s) : stream(std::move(s)) {}
    Stream stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
  };

  void Serve(Stream stream) {
    auto exchange = std::make_shared<Exchange>(std::move(stream));
    http::async_read(exchange->stream, exchange->buffer, exchange->request,
                     [this, exchange](beast::error_code error, std::size_t) {
                       if (error) return;
                       requests_.push_back(exchange->request);
                       if (reply_.empty()) return held_.push_back(exchange);
                       asio::async_write(exchange->stream, asio::buffer(reply_),
                                         [exchange](beast::error_code, std::size_t) {
                                           beast::get_lowest_layer(exchange->stream).close();
                                         });
                     });
  }

  std::string reply_;
  std::vector<http::request<http::string_body>> requests_;
  std::vector<std::shared_ptr<Exchange>> held_;
  Listener<Stream> listener_;
};

// Takes WebSockets (the latest one is served) and keeps what arrives. It echoes each message,
// sends, pings and closes when told; a mute server never reads, so it neither answers nor pongs.
template <class Stream>
class SocketServer {
 public:
  enum class Mode { kEcho, kMute };

  SocketServer(asio::io_context& io, Mode mode, asio::ssl::context* tls = nullptr)
      : mode_(mode), listener_(io, tls, [this](Stream s) { Serve(std::move(s)); }) {}

  unsigned short Port() const { return listener_.Port(); }
  bool Open() const { return open_; }
  const std::vector<std::string>& Received() const { return received_; }
  bool GotText() const { return gotText_; }
  // The connection is gone; CloseCode() is what the client sent, 0 when it sent none.
  bool Ended() const { return ended_; }
  int CloseCode() const { return closeCode_; }

  void Send(std::string message) {
    outbox_.push_back(std::move(message));
    Write();
  }

  // A ping without a payload, as the room server sends; the client's pong is read and dropped.
  void Ping() {
    ws_->async_ping({}, [ws = ws_](beast::error_code) {});
  }

  void CloseWith(websocket::close_code code) {
    ws_->async_close(code, [ws = ws_](beast::error_code) {});
  }

 private:
  using Socket = websocket::stream<Stream>;

  void Serve(Stream stream) {
    auto ws = std::make_shared<Socket>(std::move(stream));
    ws->binary(true);
    ws->async_accept([this, ws](beast::error_code error) {
      if (error) return;
      ws_ = ws;
      open_ = true;
      if (mode_ == Mode::kEcho) Read();
    });
  }

  void Read() {
    ws_->async_read(buffer_, [this, ws = ws_](beast::error_code error, std::size_t) {
      if (error) {
        ended_ = true;
        if (error == websocket::error::closed) closeCode_ = ws->reason().code;
        return;
      }
      if (!ws->got_binary()) gotText_ = true;
      received_.push_back(beast::buffers_to_string(buffer_.data()));
      buffer_.consume(buffer_.size());
      Send(received_.back());
      Read();
    });
  }

  void Write() {
    if (writing_ || outbox_.empty() || !ws_) return;
    writing_ = true;
    ws_->async_write(asio::buffer(outbox_.front()),
                     [this, ws = ws_](beast::error_code error, std::size_t) {
                       writing_ = false;
                       outbox_.pop_front();
                       if (!error) Write();
                     });
  }

  Mode mode_;
  std::shared_ptr<Socket> ws_;
  beast::flat_buffer buffer_;
  std::vector<std::string> received_;
  std::deque<std::string> outbox_;
  bool open_ = false;
  bool writing_ = false;
  bool gotText_ = false;
  bool ended_ = false;
  int closeCode_ = 0;
  Listener<Stream> listener_;
};

}  // namespace net_test
