#pragma once
// Where the room server is and how long a silent link may last:
// Assets/Settings/online.json, {"server": "ws://host:port", "deadLinkSeconds": 10}, which a
// command line may override.
#include <stdexcept>
#include <string>

namespace platform::net {

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct OnlineSettings {
  std::string server;
  // Nothing at all heard from the server for this long means the link is dead.
  double deadLinkSeconds = 10;
};

// The longest dead-link time a setting may ask for.
constexpr int kLongestDeadLinkSeconds = 600;

// A ws:// or wss:// address with a host.
bool IsServerUrl(const std::string& url);
// The settings file's values; SettingsError when the address is missing or no address, or the
// dead-link time is not a whole number of seconds from 1 to kLongestDeadLinkSeconds.
OnlineSettings OnlineSettingsFrom(const std::string& settingsFile);

}  // namespace platform::net
