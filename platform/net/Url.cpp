/*
 * Takes an address apart into what a connection needs, or rejects it whole. ParseUrl settles the
 * scheme first, because its default port must be in place before ParseAuthority, which replaces
 * the port only when the address names one. What follows the authority becomes the request target,
 * and HostField later puts host and port back together.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

namespace platform::net {
namespace {

std::optional<std::string> DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  return std::nullopt;
}

bool ValidPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  // Five digits at most keep stoi from overflowing; 99999 still converts and then fails the range
  // check.
  const int value = std::stoi(std::string(port));
  return value >= 1 && value <= 65535;
}

bool ValidHost(std::string_view host) {
  return !host.empty() && std::none_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isspace(c) || std::iscntrl(c) || c == '@' || c == '[' || c == ']';
  });
}

// Splits "host[:port]" or "[v6]:port" into the url; false when malformed.
bool ParseAuthority(std::string_view authority, Url& url) {
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    // In "[::1]:8080" the bracket closes at index 4, so the host is "::1" and the rest ":8080".
    host = authority.substr(1, close - 1);
    const auto rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return false;
    port = rest.empty() ? rest : rest.substr(1);
    if (!rest.empty() && port.empty()) return false;
  } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    // A second colon means an IPv6 address without brackets, whose port cannot be told apart:
    // "::1" would split into ":" and "1".
    if (port.empty() || host.find(':') != std::string_view::npos) return false;
  }
  if (!ValidHost(host) || (!port.empty() && !ValidPort(port))) return false;
  url.host = std::string(host);
  if (!port.empty()) url.port = std::string(port);
  return true;
}

}  // namespace

std::string Url::HostField() const {
  std::string field = host.find(':') == std::string::npos ? host : "[" + host + "]";
  if (port != DefaultPort(scheme)) field += ":" + port;
  return field;
}

std::optional<Url> ParseUrl(std::string_view text) {
  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  Url url;
  url.scheme = std::string(text.substr(0, schemeEnd));
  std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto port = DefaultPort(url.scheme);
  if (!port) return std::nullopt;
  url.port = *port;

  auto rest = text.substr(schemeEnd + 3);
  // Without a '#' find gives npos, and substr then keeps the whole text.
  rest = rest.substr(0, rest.find('#'));
  const auto pathStart = rest.find_first_of("/?");
  if (!ParseAuthority(rest.substr(0, pathStart), url)) return std::nullopt;
  url.target = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
  if (url.target.starts_with('?')) url.target = "/" + url.target;
  // A space or line break would end the target early in the HTTP request line.
  if (std::any_of(url.target.begin(), url.target.end(),
                  [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); })) {
    return std::nullopt;
  }
  return url;
}

}  // namespace platform::net
