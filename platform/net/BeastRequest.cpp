// One HTTP/1.1 exchange: connect, (TLS,) send the request, read the whole reply, report once.
#include <boost/beast/http.hpp>
#include <type_traits>
#include <utility>

#include "platform/net/BeastDial.h"
#include "platform/net/BeastSession.h"
#include "platform/net/BeastTls.h"

namespace platform::net {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Kind = TransportEvent::Kind;

// Carries one request through a chain of asynchronous steps, each started by the handler of the
// one before: dial, TLS handshake if the stream is one, write, read header, read body. Each
// handler holds a shared pointer to the exchange, which keeps the stream, buffers and request
// alive while an operation uses them. Every outcome ends in Finish, except that an abandoned
// exchange may stop at OnConnected.
template <class Stream>
class HttpExchange final : public BeastRequest,
                           public std::enable_shared_from_this<HttpExchange<Stream>> {
 public:
  template <class... StreamArgs>
  HttpExchange(boost::asio::io_context& io, HttpCall call, const BeastTransport::Options& options,
               Report report, StreamArgs&... streamArgs)
      : resolver_(io),
        stream_(io, streamArgs...),
        url_(std::move(call.url)),
        options_(options),
        report_(std::move(report)) {
    request_.method(call.post ? http::verb::post : http::verb::get);
    request_.target(url_.target);
    request_.set(http::field::host, url_.HostField());
    request_.set(http::field::content_type, "application/json");
    request_.set(http::field::accept, "application/json");
    request_.set(http::field::connection, "close");
    request_.body() = std::move(call.body);
    // Sets Content-Length from the body, so it has to follow the assignment of the body.
    request_.prepare_payload();
    // A reply body above this limit makes the read fail, and the exchange then reports a "reply"
    // failure instead of a partial body.
    parser_.body_limit(options.maxMessageBytes);
  }

  // Kept apart from the constructor because shared_from_this works only once a shared_ptr owns the
  // object.
  void Start() {
    Dial(resolver_, Tcp(), url_, options_.connectTimeoutSeconds,
         [self = this->shared_from_this()](std::string failure) { self->OnConnected(failure); });
  }

  void Abandon() override {
    // Cleared first, so the handlers that the cancel and close below cause to run with errors
    // reach Finish and report nothing.
    report_ = nullptr;
    resolver_.cancel();
    Tcp().close();
  }

 private:
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream_); }

  void OnConnected(const std::string& failure) {
    // Abandon may come when the resolver's result is already on its way, and the dial then carries
    // on. Without this check the request would still be sent on that connection.
    if (!report_) return;
    if (!failure.empty()) return Fail(failure);
    // Replaces the connect deadline. It is set once and not renewed, so handshake, sending and
    // reading the reply share this one allowance.
    Tcp().expires_after(Seconds(options_.requestTimeoutSeconds));
    // Chosen at compile time because a plain tcp_stream has no async_handshake and the branch
    // would not compile for it.
    if constexpr (kTls) {
      if (!PrepareTls(stream_, url_.host)) return Fail("tls: cannot set the server name");
      stream_.async_handshake(boost::asio::ssl::stream_base::client,
                              [self = this->shared_from_this()](beast::error_code error) {
                                if (error) return self->Fail(FailureReason("tls", error));
                                self->Write();
                              });
    } else {
      Write();
    }
  }

  void Write() {
    http::async_write(stream_, request_,
                      [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                        if (error) return self->Fail(FailureReason("send", error));
                        self->Read();
                      });
  }

  // The header on its own first: Beast 1.74 forgets a Content-Length over the body limit when it
  // parses header and body in one go.
  void Read() {
    http::async_read_header(
        stream_, buffer_, parser_,
        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
          if (error) return self->Fail(FailureReason("reply", error));
          self->ReadBody();
        });
  }

  void ReadBody() {
    // Goes on with the same buffer and parser, since reading the header may already have pulled in
    // part of the body.
    http::async_read(stream_, buffer_, parser_,
                     [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) return self->Fail(FailureReason("reply", error));
                       auto& reply = self->parser_.get();
                       // Any status counts as a reply, so a 404 or 500 arrives as kHttpReply with
                       // its code; kHttpFailed means that no whole reply was read.
                       self->Finish({Kind::kHttpReply, static_cast<int>(reply.result_int()), 0,
                                     std::move(reply.body())});
                     });
  }

  void Fail(const std::string& reason) { Finish({Kind::kHttpFailed, 0, 0, reason}); }

  // The reply said Connection: close, so the connection simply goes.
  void Finish(TransportEvent event) {
    Tcp().close();
    // The callback is moved out before it is called, so it runs at most once, even if it calls
    // Abandon on this exchange or Finish is reached again.
    if (auto report = std::exchange(report_, nullptr)) report(std::move(event));
  }

  boost::asio::ip::tcp::resolver resolver_;
  Stream stream_;
  Url url_;
  BeastTransport::Options options_;
  Report report_;
  http::request<http::string_body> request_;
  beast::flat_buffer buffer_;
  http::response_parser<http::string_body> parser_;
};

// The pending handlers own the exchange as well, so letting go of the returned pointer does not
// stop it; Abandon does.
template <class Stream, class... StreamArgs>
std::shared_ptr<BeastRequest> Launch(boost::asio::io_context& io, HttpCall call,
                                     const BeastTransport::Options& options, Report report,
                                     StreamArgs&... streamArgs) {
  auto exchange = std::make_shared<HttpExchange<Stream>>(io, std::move(call), options,
                                                         std::move(report), streamArgs...);
  exchange->Start();
  return exchange;
}

}  // namespace

std::shared_ptr<BeastRequest> StartRequest(boost::asio::io_context& io,
                                           boost::asio::ssl::context& tls, HttpCall call,
                                           const BeastTransport::Options& options, Report report) {
  // The url decides the stream type, and only the TLS stream takes the extra context argument.
  if (call.url.Secure())
    return Launch<TlsStream>(io, std::move(call), options, std::move(report), tls);
  return Launch<beast::tcp_stream>(io, std::move(call), options, std::move(report));
}

}  // namespace platform::net
