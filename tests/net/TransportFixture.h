#pragma once
// Runs a BeastTransport against loopback servers in one thread: the client's Poll() and the
// servers' io_context take turns. Real time only bounds a hang, it is never a speed check.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/BeastTransport.h"

namespace net_test {

using platform::net::BeastTransport;
using platform::net::TransportEvent;
using Kind = TransportEvent::Kind;

class TransportFixture : public ::testing::Test {
 protected:
  static BeastTransport::Options TestOptions() {
    BeastTransport::Options options;
    options.connectTimeoutSeconds = 2;
    options.requestTimeoutSeconds = 2;
    options.deadLinkSeconds = 2;
    return options;
  }

  void Restart(const BeastTransport::Options& options) {
    client_ = std::make_unique<BeastTransport>(options);
  }

  static std::string Address(const std::string& scheme, const std::string& host,
                             unsigned short port, const std::string& target = "/") {
    return scheme + "://" + host + ":" + std::to_string(port) + target;
  }

  // False when the guard of a few seconds ran out first.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > guard) return false;
      while (client_) {
        auto event = client_->Poll();
        if (!event) break;
        events_.push_back(std::move(*event));
      }
      if (serverIo_.stopped()) serverIo_.restart();
      serverIo_.poll();
    }
    return true;
  }

  // Only the servers move meanwhile, as when the client's process is stalled: what reaches the
  // client's socket waits there.
  bool ServersOnlyUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > guard) return false;
      if (serverIo_.stopped()) serverIo_.restart();
      serverIo_.poll();
    }
    return true;
  }

  std::optional<TransportEvent> Next() {
    if (!PumpUntil([this] { return !events_.empty(); })) return std::nullopt;
    auto event = std::move(events_.front());
    events_.pop_front();
    return event;
  }

  // Expects the next event to be of `kind` and returns it.
  TransportEvent Expect(Kind kind) {
    auto event = Next();
    if (!event) {
      ADD_FAILURE() << "no event came";
      return {};
    }
    EXPECT_EQ(event->kind, kind) << "reason: " << event->body;
    return *event;
  }

  boost::asio::io_context serverIo_;
  std::unique_ptr<BeastTransport> client_ = std::make_unique<BeastTransport>(TestOptions());
  std::deque<TransportEvent> events_;
};

}  // namespace net_test
