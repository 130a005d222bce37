#pragma once
// What the transport starts on its io_context: one HTTP request or one WebSocket. Each keeps
// itself alive through its pending operations and reports through `Report` until it ends or is
// dropped.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/BeastTransport.h"
#include "platform/net/Url.h"

namespace platform::net {

using Report = std::function<void(TransportEvent)>;

class BeastRequest {
 public:
  virtual ~BeastRequest() = default;
  // Nothing more is reported and the connection goes.
  virtual void Abandon() = 0;
};

class BeastSocket {
 public:
  virtual ~BeastSocket() = default;
  virtual void Send(std::string binary) = 0;
  // A normal closure; nothing more is reported.
  virtual void Close() = 0;
  // Open, nothing left to send: what to watch for the next arrival (see Transport::Watch).
  virtual std::optional<ArrivalWatch> Watch() = 0;
};

struct HttpCall {
  Url url;
  bool post = false;
  std::string body;
};

// Reports one kHttpReply or kHttpFailed.
std::shared_ptr<BeastRequest> StartRequest(boost::asio::io_context& io,
                                           boost::asio::ssl::context& tls, HttpCall call,
                                           const BeastTransport::Options& options, Report report);

// Reports kSocketOpen and messages, and ends with one kSocketClosed.
std::shared_ptr<BeastSocket> StartSocket(boost::asio::io_context& io,
                                         boost::asio::ssl::context& tls, Url url,
                                         const BeastTransport::Options& options, Report report);

}  // namespace platform::net
