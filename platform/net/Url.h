#pragma once
// The parts of an http(s):// or ws(s):// address that a connection needs.
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

struct Url {
  std::string scheme;  // http, https, ws or wss
  std::string host;    // an IPv6 address without its brackets
  std::string port;    // 80 or 443 when the address names none
  std::string target;  // path and query, at least "/"

  bool Secure() const { return scheme == "https" || scheme == "wss"; }
  bool WebSocket() const { return scheme == "ws" || scheme == "wss"; }
  // The Host header: the host, bracketed when IPv6, with the port unless it is the default.
  std::string HostField() const;
};

// None when the text is not such an address (unknown scheme, no host, a bad port).
std::optional<Url> ParseUrl(std::string_view text);

}  // namespace platform::net
