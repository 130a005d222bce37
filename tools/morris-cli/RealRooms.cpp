/*
 * Gives each device a room client with a transport of its own, and paces frames by sleeping until
 * a running deadline.
 */
#include "RealRooms.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/BeastTransport.h"
#include "platform/net/ColyseusRoom.h"

namespace cli {

platform::headless::DeviceGroup::RoomFactory RealClients(const std::string& url,
                                                         double deadLinkSeconds) {
  platform::net::BeastTransport::Options options;
  options.deadLinkSeconds = deadLinkSeconds;
  // Captures by value because the factory outlives this call; the string passed to it is ignored.
  return [url, options](const std::string&) -> std::unique_ptr<platform::RoomService> {
    return std::make_unique<platform::net::ColyseusRoom>(
        std::make_unique<platform::net::BeastTransport>(options), url);
  };
}

std::function<void()> RealTimePacing() {
  // Shared, so copies of the returned function advance one deadline.
  auto next =
      std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
  return [next] {
    *next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(*next);
  };
}

}  // namespace cli
