// One WebSocket: connect, (TLS,) handshake, then read continuously and write one message at a
// time (Beast allows a single outstanding write). The link is dead when nothing at all, the
// server's pings included, has arrived for `deadLinkSeconds`: Beast's own idle timer counts only
// messages, so a quiet player lost the link while the server kept pinging. A stall of the process
// is no silence: what waits in the socket when the timer comes due counts first.
#include <algorithm>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstddef>
#include <deque>
#include <type_traits>
#include <utility>

#include "platform/net/BeastDial.h"
#include "platform/net/BeastSession.h"
#include "platform/net/BeastTls.h"

namespace platform::net {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Kind = TransportEvent::Kind;

// Neither code is sent in a close frame: 1005 stands for a close frame without a code, 1006 for a
// connection that ended without a proper close.
constexpr int kNoStatus = 1005;
constexpr int kBroken = 1006;

template <class Next>
class SocketSession final : public BeastSocket,
                            public std::enable_shared_from_this<SocketSession<Next>> {
 public:
  template <class... StreamArgs>
  SocketSession(boost::asio::io_context& io, Url url, const BeastTransport::Options& options,
                Report report, StreamArgs&... streamArgs)
      : resolver_(io),
        ws_(io, streamArgs...),
        deadLink_(io),
        url_(std::move(url)),
        options_(options),
        report_(std::move(report)) {}

  void Start() {
    Dial(resolver_, Tcp(), url_, options_.connectTimeoutSeconds,
         [self = this->shared_from_this()](std::string failure) { self->OnConnected(failure); });
  }

  void Send(std::string binary) override {
    if (!report_) return;
    // Before the socket is open the message just waits here: Write returns at once, and OnOpen
    // starts the queue.
    outbox_.push_back(std::move(binary));
    Write();
  }

  std::optional<ArrivalWatch> Watch() override {
    if (!report_ || !open_ || writing_ || !outbox_.empty()) return std::nullopt;
    // The dead-link timer is the only one that runs while the socket is open.
    std::chrono::duration<double> left = SilenceDue() - Clock::now();
    return ArrivalWatch{int(Tcp().socket().native_handle()), std::max(0.0, left.count())};
  }

  void Close() override {
    report_ = nullptr;
    deadLink_.cancel();
    if (!open_) {
      resolver_.cancel();
      Tcp().close();
    } else if (!writing_) {
      SendClose();
    }
  }

 private:
  static constexpr bool kTls = std::is_same_v<Next, TlsStream>;
  using Clock = boost::asio::steady_timer::clock_type;

  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(ws_); }

  void OnConnected(const std::string& failure) {
    if (!report_) return;
    if (!failure.empty()) return Finish(kBroken, failure);
    // Decided at compile time, because a tcp_stream has no TLS handshake to call and the branch
    // would not compile for it.
    if constexpr (kTls) {
      Tcp().expires_after(Seconds(options_.requestTimeoutSeconds));
      // This must precede the handshake: the server name travels in its first message, and the
      // certificate is checked while it runs.
      if (!PrepareTls(ws_.next_layer(), url_.host)) {
        return Finish(kBroken, "tls: cannot set the server name");
      }
      ws_.next_layer().async_handshake(boost::asio::ssl::stream_base::client,
                                       [self = this->shared_from_this()](beast::error_code error) {
                                         if (error)
                                           return self->Finish(kBroken,
                                                               FailureReason("tls", error));
                                         self->Handshake();
                                       });
    } else {
      Handshake();
    }
  }

  // From here the WebSocket's own timers take over from the TCP stream's.
  void Handshake() {
    Tcp().expires_never();
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = Seconds(options_.requestTimeoutSeconds);
    timeout.idle_timeout = websocket::stream_base::none();
    timeout.keep_alive_pings = false;  // the server pings us
    ws_.set_option(timeout);
    ws_.control_callback([this](websocket::frame_type, beast::string_view) { HeardFrom(); });
    ws_.read_message_max(options_.maxMessageBytes);
    ws_.binary(true);
    ws_.async_handshake(url_.HostField(), url_.target,
                        [self = this->shared_from_this()](beast::error_code error) {
                          if (error)
                            return self->Finish(kBroken, FailureReason("handshake", error));
                          self->OnOpen();
                        });
  }

  void OnOpen() {
    if (!report_) return;
    open_ = true;
    HeardFrom();
    WaitForSilence(SilenceDue());
    report_({Kind::kSocketOpen, 0, 0, {}});
    Read();
    Write();
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](
                                beast::error_code error, std::size_t) { self->OnRead(error); });
  }

  void OnRead(beast::error_code error) {
    if (!report_) return;
    if (error) return Finish(CloseCode(error), FailureReason("socket", error));
    HeardFrom();
    report_({Kind::kSocketMessage, 0, 0, beast::buffers_to_string(buffer_.data())});
    buffer_.consume(buffer_.size());
    Read();
  }

  // Any arrival, a ping or a close frame included, starts the dead-link time again; the timer
  // learns it only when it comes due, so an arrival costs no timer work.
  void HeardFrom() { lastHeard_ = Clock::now(); }

  Clock::time_point SilenceDue() const { return lastHeard_ + Seconds(options_.deadLinkSeconds); }

  void WaitForSilence(Clock::time_point due) {
    deadLink_.expires_at(due);
    deadLink_.async_wait([self = this->shared_from_this()](beast::error_code error) {
      if (!error && self->report_) self->OnSilenceDue();
    });
  }

  // Due after a stall, the timer may run before the reads of what came meanwhile: bytes that
  // wait unread in the socket count as an arrival, unless they were already waiting at the last
  // look (stuck behind a write that never ends).
  void OnSilenceDue() {
    beast::error_code ignored;
    const std::size_t waiting = Tcp().socket().available(ignored);
    if (waiting > 0 && waiting != waitingAtLastLook_) HeardFrom();
    waitingAtLastLook_ = waiting;
    if (Clock::now() < SilenceDue()) return WaitForSilence(SilenceDue());
    Finish(kBroken, "socket: nothing heard from the server");
  }

  // A peer closing with 1000 gives 1000, a close frame without a code gives 1005, and a reset or
  // timeout gives 1006.
  int CloseCode(beast::error_code error) const {
    if (error != websocket::error::closed) return kBroken;
    return ws_.reason().code != 0 ? ws_.reason().code : kNoStatus;
  }

  void Write() {
    if (!open_ || writing_ || outbox_.empty()) return;
    writing_ = true;
    // The buffer only points into the front string, which must stay put until OnWritten. Send may
    // still append meanwhile, since push_back on a deque does not move its elements.
    ws_.async_write(boost::asio::buffer(outbox_.front()),
                    [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                      self->OnWritten(error);
                    });
  }

  void OnWritten(beast::error_code error) {
    writing_ = false;
    outbox_.pop_front();
    // Close was called during this write and left the close frame to be sent here.
    if (!report_) {
      if (!error) SendClose();
      return;
    }
    if (error) return Finish(kBroken, FailureReason("send", error));
    Write();
  }

  void SendClose() {
    ws_.async_close(websocket::close_code::normal,
                    [self = this->shared_from_this()](beast::error_code) {});
  }

  void Finish(int code, const std::string& reason) {
    deadLink_.cancel();
    Tcp().close();
    if (auto report = std::exchange(report_, nullptr))
      report({Kind::kSocketClosed, 0, code, reason});
  }

  boost::asio::ip::tcp::resolver resolver_;
  websocket::stream<Next> ws_;
  boost::asio::steady_timer deadLink_;
  Url url_;
  BeastTransport::Options options_;
  Report report_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  Clock::time_point lastHeard_;
  std::size_t waitingAtLastLook_ = 0;
  bool open_ = false;
  bool writing_ = false;
};

template <class Next, class... StreamArgs>
std::shared_ptr<BeastSocket> Launch(boost::asio::io_context& io, Url url,
                                    const BeastTransport::Options& options, Report report,
                                    StreamArgs&... streamArgs) {
  auto session = std::make_shared<SocketSession<Next>>(io, std::move(url), options,
                                                       std::move(report), streamArgs...);
  // Start cannot be part of the constructor: shared_from_this works only once make_shared has
  // handed over ownership.
  session->Start();
  return session;
}

}  // namespace

std::shared_ptr<BeastSocket> StartSocket(boost::asio::io_context& io,
                                         boost::asio::ssl::context& tls, Url url,
                                         const BeastTransport::Options& options, Report report) {
  if (url.Secure()) return Launch<TlsStream>(io, std::move(url), options, std::move(report), tls);
  return Launch<beast::tcp_stream>(io, std::move(url), options, std::move(report));
}

}  // namespace platform::net
