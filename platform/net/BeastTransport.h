#pragma once
// The native transport: HTTP/1.1 and one WebSocket over TCP or TLS with Boost.Beast, all on one
// io_context that Poll() drives from the frame loop. No threads; nothing blocks.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Transport.h"

namespace platform::net {

class BeastTransport : public Transport {
 public:
  struct Options {
    std::string extraCaFile;  // trusted besides the system's certificates (PEM)
    double connectTimeoutSeconds = 5;
    double requestTimeoutSeconds = 8;  // the whole exchange once connected; also handshakes
    // The server pings every few seconds, so this long without any arrival means a dead link.
    double deadLinkSeconds = 10;
    // A reply body or one socket message; the room protocol's are a few hundred bytes.
    std::size_t maxMessageBytes = 64 * 1024;
  };

  BeastTransport();
  explicit BeastTransport(Options options);
  ~BeastTransport() override;
  BeastTransport(const BeastTransport&) = delete;
  BeastTransport& operator=(const BeastTransport&) = delete;

  void Get(const std::string& url) override;
  void Post(const std::string& url, const std::string& jsonBody) override;
  void Open(const std::string& url) override;
  void Send(const std::string& binary) override;
  void Close() override;
  std::optional<TransportEvent> Poll() override;
  bool Busy() const override;
  std::optional<ArrivalWatch> Watch() override;

 private:
  struct Impl;
  void Request(const std::string& url, bool post, const std::string& body);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
