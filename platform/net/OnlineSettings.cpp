/*
 * Reads the server address and dead-link time from the settings file, checking each before it is
 * handed on.
 */
#include "platform/net/OnlineSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform::net {

bool IsServerUrl(const std::string& url) {
  for (const char* scheme : {"ws://", "wss://"}) {
    std::string prefix = scheme;
    if (url.rfind(prefix, 0) == 0) return url.size() > prefix.size() && url[prefix.size()] != '/';
  }
  return false;
}

OnlineSettings OnlineSettingsFrom(const std::string& settingsFile) {
  std::ifstream file(settingsFile);
  if (!file) throw SettingsError("cannot read " + settingsFile);
  nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  // Text that does not parse becomes an empty object and so fails below as a missing address.
  if (!json.is_object()) json = nlohmann::json::object();
  OnlineSettings settings;
  settings.server = json.value("server", "");
  if (!IsServerUrl(settings.server)) {
    throw SettingsError(settingsFile + ": \"server\" must be a ws:// or wss:// address");
  }
  const nlohmann::json deadLink = json.value("deadLinkSeconds", nlohmann::json(10));
  // A missing value counts as 10, but 10.5, 10.0 and "10" are refused.
  if (!deadLink.is_number_integer() || deadLink.get<long long>() < 1 ||
      deadLink.get<long long>() > kLongestDeadLinkSeconds) {
    throw SettingsError(settingsFile + ": \"deadLinkSeconds\" must be whole seconds from 1 to " +
                        std::to_string(kLongestDeadLinkSeconds));
  }
  settings.deadLinkSeconds = deadLink.get<double>();
  return settings;
}

}  // namespace platform::net
