#pragma once
// Several headless devices linked by one room server, stepped together on one clock. Each device
// has its own preferences, random source, sound record, screens and room service: a client of
// the group's in-memory server, or whatever the group's room factory makes (a real client).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryRoomServer.h"

namespace platform::headless {

class DeviceGroup {
 public:
  using RoomFactory = std::function<std::unique_ptr<RoomService>(const std::string& name)>;

  // Without a factory the devices meet on the group's in-memory server.
  DeviceGroup(std::string layoutDirectory, const BehaviourRegistry& registry, int width = 1080,
              int height = 2400, RoomFactory rooms = {});

  // A new device named `name`, whose random source is seeded with `seed`.
  HeadlessDevice& Add(const std::string& name, std::uint64_t seed);
  // The device's process ends without a word (the system killed the app); its preference store
  // is kept for a later run. On the in-memory server its seat is kept as for a dropped link.
  void Kill(const std::string& name);
  // A later run of a killed device, on the store it left.
  HeadlessDevice& Restart(const std::string& name, std::uint64_t seed);
  HeadlessDevice& operator[](const std::string& name) const;
  bool Has(const std::string& name) const { return devices_.count(name) > 0; }
  RoomService& RoomOf(const std::string& name) const;
  // The device's client of the in-memory server; std::logic_error when the rooms are elsewhere.
  MemoryRoomClient& ClientOf(const std::string& name) const;
  bool InMemory() const { return !rooms_; }
  const std::vector<std::string>& names() const { return names_; }
  MemoryRoomServer& server() { return server_; }

  // One frame of 1/60 s on the shared clock for every device, in the order they were added.
  void Frame();
  void Wait(double seconds);
  // Runs after every frame: a group on a real network paces its frames in real time here.
  std::function<void()> afterFrame;

 private:
  struct Member {
    std::unique_ptr<RoomService> room;
    std::unique_ptr<HeadlessDevice> device;
  };
  std::string layoutDirectory_;
  const BehaviourRegistry& registry_;
  int width_;
  int height_;
  RoomFactory rooms_;
  // Declared before the devices, so it outlives their clients.
  MemoryRoomServer server_;
  std::map<std::string, Member> devices_;
  std::map<std::string, MemoryPrefs> storesOfKilled_;
  std::vector<std::string> names_;
};

}  // namespace platform::headless
