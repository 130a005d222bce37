/*
 * Turns HTTP and socket calls into asynchronous sessions on one io_context and gathers what they
 * report in a single event queue. Get and Post share one request slot and Open fills one socket
 * slot; a session's report empties its slot when it ends. Calls that fail at once queue their
 * event directly, so callers learn every outcome the same way. Handlers run only inside Poll,
 * which must therefore be called repeatedly for anything to progress.
 */
#include "platform/net/BeastTransport.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <deque>
#include <optional>
#include <utility>

#include "platform/net/BeastSession.h"
#include "platform/net/BeastTls.h"
#include "platform/net/DeviceTransport.h"
#include "platform/net/Url.h"

namespace platform::net {

using Kind = TransportEvent::Kind;

// The io_context is declared after the TLS context so it is destroyed first: that drops
// every pending handler (and with them the sessions) without calling any.
struct BeastTransport::Impl {
  explicit Impl(Options givenOptions) : options(std::move(givenOptions)) {}

  // Made for the first request: the system's certificates cost start-up time and a few
  // megabytes that a game played offline never needs.
  boost::asio::ssl::context& Tls() {
    // The context is kept even if loading left a problem, so tlsProblem stays set and later secure
    // urls fail with the same reason.
    if (!tls) tls.emplace(MakeClientTlsContext(options.extraCaFile, tlsProblem));
    return *tls;
  }

  Options options;
  std::string tlsProblem;
  std::optional<boost::asio::ssl::context> tls;
  boost::asio::io_context io;
  std::deque<TransportEvent> events;
  std::shared_ptr<BeastRequest> request;
  std::shared_ptr<BeastSocket> socket;
};

std::unique_ptr<Transport> MakeDeviceTransport(double deadLinkSeconds) {
  BeastTransport::Options options;
  options.deadLinkSeconds = deadLinkSeconds;
  return std::make_unique<BeastTransport>(options);
}

BeastTransport::BeastTransport() : BeastTransport(Options{}) {}

BeastTransport::BeastTransport(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

BeastTransport::~BeastTransport() = default;

void BeastTransport::Get(const std::string& url) { Request(url, false, {}); }

void BeastTransport::Post(const std::string& url, const std::string& jsonBody) {
  Request(url, true, jsonBody);
}

void BeastTransport::Request(const std::string& text, bool post, const std::string& body) {
  auto& self = *impl_;
  if (self.request) {
    // One at a time: a request still under way when the next starts is answered as failed.
    std::exchange(self.request, nullptr)->Abandon();
    self.events.push_back({Kind::kHttpFailed, 0, 0, "replaced by a newer request"});
  }
  const auto url = ParseUrl(text);
  if (!url || url->WebSocket()) {
    return self.events.push_back({Kind::kHttpFailed, 0, 0, "not an http(s) url: " + text});
  }
  // Tls() has to run before tlsProblem is read, since creating the context is what fills it.
  boost::asio::ssl::context& tls = self.Tls();
  if (url->Secure() && !self.tlsProblem.empty()) {
    return self.events.push_back({Kind::kHttpFailed, 0, 0, self.tlsProblem});
  }
  self.request =
      StartRequest(self.io, tls, {*url, post, body}, self.options, [&self](TransportEvent event) {
        self.request.reset();
        self.events.push_back(std::move(event));
      });
}

void BeastTransport::Open(const std::string& text) {
  // Closing first queues the old socket's closing event ahead of anything the new one reports,
  // even when the new url is then refused.
  Close();
  auto& self = *impl_;
  const auto url = ParseUrl(text);
  if (!url || !url->WebSocket()) {
    return self.events.push_back({Kind::kSocketClosed, 0, 1006, "not a ws(s) url: " + text});
  }
  boost::asio::ssl::context& tls = self.Tls();
  if (url->Secure() && !self.tlsProblem.empty()) {
    return self.events.push_back({Kind::kSocketClosed, 0, 1006, self.tlsProblem});
  }
  // The session begins with an asynchronous resolve, whose handler cannot run before StartSocket
  // returns, so the reset in the callback never comes before this assignment.
  self.socket = StartSocket(self.io, tls, *url, self.options, [&self](TransportEvent event) {
    if (event.kind == Kind::kSocketClosed) self.socket.reset();
    self.events.push_back(std::move(event));
  });
}

void BeastTransport::Send(const std::string& binary) {
  if (impl_->socket) impl_->socket->Send(binary);
}

void BeastTransport::Close() {
  auto& self = *impl_;
  if (!self.socket) return;
  std::exchange(self.socket, nullptr)->Close();
  // A session told to close reports nothing more, so its closing event is queued here.
  self.events.push_back({Kind::kSocketClosed, 0, 1000, "closed"});
}

std::optional<TransportEvent> BeastTransport::Poll() {
  auto& self = *impl_;
  // An io_context that runs out of work stops, and poll() would then run no handlers until it is
  // restarted.
  if (self.io.stopped()) self.io.restart();
  self.io.poll();
  if (self.events.empty()) return std::nullopt;
  auto event = std::move(self.events.front());
  self.events.pop_front();
  return event;
}

bool BeastTransport::Busy() const {
  // Undelivered events count as busy, so a caller that polls while busy also drains the queue.
  return impl_->request || impl_->socket || !impl_->events.empty();
}

std::optional<ArrivalWatch> BeastTransport::Watch() {
  auto& self = *impl_;
  // Waiting on the socket alone would overlook a running request or delay an event already queued.
  if (self.request || !self.socket || !self.events.empty()) return std::nullopt;
  return self.socket->Watch();
}

}  // namespace platform::net
