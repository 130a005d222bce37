/*
 * Reads the server address from a JSON settings file and throws instead of returning one that
 * fails the scheme and host check.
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

std::string ServerUrlFrom(const std::string& settingsFile) {
  std::ifstream file(settingsFile);
  if (!file) throw SettingsError("cannot read " + settingsFile);
  // With exceptions off, malformed JSON becomes a discarded value, which is no object, so it ends
  // in the same SettingsError.
  nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
  std::string url = settings.is_object() ? settings.value("server", "") : "";
  if (!IsServerUrl(url)) {
    throw SettingsError(settingsFile + ": \"server\" must be a ws:// or wss:// address");
  }
  return url;
}

}  // namespace platform::net
