#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Behaviour.h"

namespace platform {

namespace {
// Frames of 1/60 s summed in floating point land a hair short of whole seconds.
constexpr double kDueTolerance = 1e-6;
}  // namespace

void Scheduler::Start(Behaviour& owner, const std::string& name, double waitSeconds,
                      std::function<void()> body) {
  entries_.push_back(
      {nextSerial_++, &owner, Kind::kProcedure, name, waitSeconds, frame_, std::move(body)});
}

void Scheduler::Stop(const Behaviour& owner, const std::string& name) {
  Remove(owner, name, Kind::kProcedure);
}

void Scheduler::Invoke(Behaviour& owner, const std::string& method, double delaySeconds) {
  Behaviour* target = &owner;
  entries_.push_back({nextSerial_++, target, Kind::kDelayedCall, method, delaySeconds, frame_,
                      [target, method] { target->Call(method); }});
}

void Scheduler::StopAll(const Behaviour& owner) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
}

bool Scheduler::IsRunning(const Behaviour& owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == &owner && e.name == name; });
}

void Scheduler::Remove(const Behaviour& owner, const std::string& name, Kind kind) {
  std::erase_if(entries_, [&](const Entry& e) {
    return e.owner == &owner && e.name == name && e.kind == kind;
  });
}

void Scheduler::Advance(double deltaSeconds) {
  std::vector<std::uint64_t> due;
  for (auto& e : entries_) {
    if (e.startFrame == frame_) continue;
    e.remaining -= deltaSeconds;
    if (e.remaining <= kDueTolerance) due.push_back(e.serial);
  }
  // Bodies may start or stop entries, so each due one is looked up again before it runs.
  for (std::uint64_t serial : due) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.serial == serial; });
    if (it == entries_.end()) continue;
    auto body = std::move(it->body);
    entries_.erase(it);
    body();
  }
}

bool Scheduler::DueWithin(double deltaSeconds) const {
  // The same subtraction as Advance makes, so that both agree to the last bit.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.remaining - deltaSeconds <= kDueTolerance; });
}

std::optional<double> Scheduler::NextDue() const {
  std::optional<double> next;
  for (const auto& e : entries_) {
    if (!next || e.remaining < *next) next = e.remaining;
  }
  return next;
}

}  // namespace platform
