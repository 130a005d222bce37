#pragma once
// Reaching a server: resolving its name and connecting within a time limit, and the short reason
// given when a step fails.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/Url.h"

namespace platform::net {

inline std::chrono::steady_clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(seconds));
}

inline std::string FailureReason(std::string_view step, boost::beast::error_code error) {
  const std::string what = error == boost::beast::error::timeout ? "timed out" : error.message();
  return std::string(step) + ": " + what;
}

// Resolves the url's host, then connects `tcp` within `connectSeconds`; `done(reason)` follows,
// with an empty reason once connected. The resolver and stream must live until then (the handler
// keeps their owner alive).
template <class Done>
void Dial(boost::asio::ip::tcp::resolver& resolver, boost::beast::tcp_stream& tcp, const Url& url,
          double connectSeconds, Done done) {
  resolver.async_resolve(
      url.host, url.port,
      [&tcp, connectSeconds, done = std::move(done)](
          boost::beast::error_code error,
          boost::asio::ip::tcp::resolver::results_type endpoints) mutable {
        if (error) return done(FailureReason("resolve", error));
        tcp.expires_after(Seconds(connectSeconds));
        tcp.async_connect(endpoints,
                          [done = std::move(done)](boost::beast::error_code error, auto&&) mutable {
                            done(error ? FailureReason("connect", error) : std::string());
                          });
      });
}

}  // namespace platform::net
