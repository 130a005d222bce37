#pragma once
// Where the room server is: Assets/Settings/online.json, {"server": "ws://host:port"}, which a
// command line may override.
#include <stdexcept>
#include <string>

namespace platform::net {

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A ws:// or wss:// address with a host.
bool IsServerUrl(const std::string& url);
// The server address in the settings file; SettingsError when it is missing or no address.
std::string ServerUrlFrom(const std::string& settingsFile);

}  // namespace platform::net
