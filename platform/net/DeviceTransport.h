#pragma once
// The network transport of the device the game runs on: Boost.Beast natively (BeastTransport),
// the browser's fetch and WebSocket in the web build (platform/web/BrowserTransport).
#include <memory>

#include "platform/net/Transport.h"

namespace platform::net {

// `deadLinkSeconds`: the link is dead when nothing at all has arrived for that long.
std::unique_ptr<Transport> MakeDeviceTransport(double deadLinkSeconds);

}  // namespace platform::net
