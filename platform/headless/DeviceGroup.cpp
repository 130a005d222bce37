#include "platform/headless/DeviceGroup.h"

#include <cmath>
#include <stdexcept>

namespace platform::headless {

DeviceGroup::DeviceGroup(std::string layoutDirectory, const BehaviourRegistry& registry, int width,
                         int height)
    : layoutDirectory_(std::move(layoutDirectory)),
      registry_(registry),
      width_(width),
      height_(height) {}

HeadlessDevice& DeviceGroup::Add(const std::string& name, std::uint64_t seed) {
  if (Has(name)) throw std::invalid_argument("a device named " + name + " exists already");
  Member member;
  member.client = std::make_unique<MemoryRoomClient>(server_, name);
  member.device = std::make_unique<HeadlessDevice>(layoutDirectory_, registry_, seed, width_,
                                                   height_, member.client.get());
  HeadlessDevice& device = *member.device;
  devices_.emplace(name, std::move(member));
  names_.push_back(name);
  return device;
}

HeadlessDevice& DeviceGroup::operator[](const std::string& name) const {
  auto it = devices_.find(name);
  if (it == devices_.end()) throw std::out_of_range("no device named " + name);
  return *it->second.device;
}

MemoryRoomClient& DeviceGroup::ClientOf(const std::string& name) const {
  (*this)[name];
  return *devices_.at(name).client;
}

void DeviceGroup::Frame() {
  server_.Advance(kFrameSeconds);
  for (const std::string& name : names_) (*this)[name].Frame();
}

void DeviceGroup::Wait(double seconds) {
  long frames = std::lround(seconds / kFrameSeconds);
  for (long i = 0; i < frames; ++i) Frame();
}

}  // namespace platform::headless
