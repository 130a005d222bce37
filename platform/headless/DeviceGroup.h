#pragma once
// Several headless devices linked by one in-memory room server, stepped together on one clock.
// Each device has its own preferences, random source, sound record and screens.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryRoomServer.h"

namespace platform::headless {

class DeviceGroup {
 public:
  DeviceGroup(std::string layoutDirectory, const BehaviourRegistry& registry, int width = 1080,
              int height = 2400);

  // A new device named `name`, whose random source is seeded with `seed`.
  HeadlessDevice& Add(const std::string& name, std::uint64_t seed);
  HeadlessDevice& operator[](const std::string& name) const;
  bool Has(const std::string& name) const { return devices_.count(name) > 0; }
  MemoryRoomClient& ClientOf(const std::string& name) const;
  const std::vector<std::string>& names() const { return names_; }
  MemoryRoomServer& server() { return server_; }

  // One frame of 1/60 s on the shared clock for every device, in the order they were added.
  void Frame();
  void Wait(double seconds);

 private:
  struct Member {
    std::unique_ptr<MemoryRoomClient> client;
    std::unique_ptr<HeadlessDevice> device;
  };
  std::string layoutDirectory_;
  const BehaviourRegistry& registry_;
  int width_;
  int height_;
  // Declared before the devices, so it outlives their clients.
  MemoryRoomServer server_;
  std::map<std::string, Member> devices_;
  std::vector<std::string> names_;
};

}  // namespace platform::headless
