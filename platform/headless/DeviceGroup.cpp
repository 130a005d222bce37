/*
 * Runs several headless devices in one process by keeping a name-keyed map of room and device
 * pairs beside a list of names that sets the stepping order. Killing a device moves it out of both
 * and leaves its preferences under its name, where a restart picks them up. Frames advance the
 * shared server first, then the devices.
 */
#include "platform/headless/DeviceGroup.h"

#include <cmath>
#include <stdexcept>

namespace platform::headless {

DeviceGroup::DeviceGroup(std::string layoutDirectory, const BehaviourRegistry& registry, int width,
                         int height, RoomFactory rooms)
    : layoutDirectory_(std::move(layoutDirectory)),
      registry_(registry),
      width_(width),
      height_(height),
      rooms_(std::move(rooms)) {}

HeadlessDevice& DeviceGroup::Add(const std::string& name, std::uint64_t seed) {
  if (Has(name)) throw std::invalid_argument("a device named " + name + " exists already");
  Member member;
  member.room = rooms_ ? rooms_(name) : std::make_unique<MemoryRoomClient>(server_, name);
  // The device gets a bare pointer to the room, so the room is made first and, as the earlier
  // member, destroyed last.
  member.device = std::make_unique<HeadlessDevice>(layoutDirectory_, registry_, seed, width_,
                                                   height_, member.room.get());
  HeadlessDevice& device = *member.device;
  devices_.emplace(name, std::move(member));
  names_.push_back(name);
  return device;
}

void DeviceGroup::Kill(const std::string& name) {
  // Must come before the erase, since the client is found through the device map.
  if (InMemory()) server_.Kill(ClientOf(name));
  storesOfKilled_[name] = (*this)[name].prefs;
  devices_.erase(name);
  std::erase(names_, name);
}

HeadlessDevice& DeviceGroup::Restart(const std::string& name, std::uint64_t seed) {
  auto store = storesOfKilled_.find(name);
  if (store == storesOfKilled_.end()) throw std::invalid_argument("no killed device " + name);
  HeadlessDevice& device = Add(name, seed);
  // Put in after construction, so the device's constructor does not see the old preferences.
  device.prefs = std::move(store->second);
  storesOfKilled_.erase(store);
  return device;
}

HeadlessDevice& DeviceGroup::operator[](const std::string& name) const {
  auto it = devices_.find(name);
  if (it == devices_.end()) throw std::out_of_range("no device named " + name);
  return *it->second.device;
}

RoomService& DeviceGroup::RoomOf(const std::string& name) const {
  (*this)[name];
  return *devices_.at(name).room;
}

MemoryRoomClient& DeviceGroup::ClientOf(const std::string& name) const {
  auto* client = dynamic_cast<MemoryRoomClient*>(&RoomOf(name));
  if (!client) throw std::logic_error("device " + name + " is not on the in-memory server");
  return *client;
}

void DeviceGroup::Frame() {
  server_.Advance(kFrameSeconds);
  for (const std::string& name : names_) (*this)[name].Frame();
  if (afterFrame) afterFrame();
}

void DeviceGroup::Wait(double seconds) {
  // Rounds to the nearest whole frame: 0.51 s is 30.6 frames, so 31 run; under half a frame runs
  // none.
  long frames = std::lround(seconds / kFrameSeconds);
  for (long i = 0; i < frames; ++i) Frame();
}

}  // namespace platform::headless
