#pragma once
// Headless devices on a real room server: each its own client of the server, on a clock that
// never outruns the network.
#include <functional>
#include <string>

#include "platform/headless/DeviceGroup.h"

namespace cli {

// Every device its own client of the server at `url`.
platform::headless::DeviceGroup::RoomFactory RealClients(const std::string& url,
                                                         double deadLinkSeconds);

// Run after every frame: one frame of 1/60 s takes at least that long.
std::function<void()> RealTimePacing();

}  // namespace cli
