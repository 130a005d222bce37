#pragma once
// Named timed procedures and delayed calls of behaviours, advanced only by the frame step.
// A timed procedure runs its body once its wait is over; a delayed call runs the owner's
// operation of that name. Both are stopped by owner and name, and go with their owner.
// An entry started during a frame starts counting at the next frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Behaviour;

class Scheduler {
 public:
  void Start(Behaviour& owner, const std::string& name, double waitSeconds,
             std::function<void()> body);
  void Stop(const Behaviour& owner, const std::string& name);
  void Invoke(Behaviour& owner, const std::string& method, double delaySeconds);
  void StopAll(const Behaviour& owner);
  bool IsRunning(const Behaviour& owner, const std::string& name) const;

  void BeginFrame() { ++frame_; }
  void Advance(double deltaSeconds);
  // Whether a frame of deltaSeconds begun now would bring some entry due.
  bool DueWithin(double deltaSeconds) const;
  // Seconds until the next entry is due, if any.
  std::optional<double> NextDue() const;
  std::size_t Count() const { return entries_.size(); }

 private:
  enum class Kind { kProcedure, kDelayedCall };
  struct Entry {
    std::uint64_t serial;
    Behaviour* owner;
    Kind kind;
    std::string name;
    double remaining;
    std::uint64_t startFrame;
    std::function<void()> body;
  };
  void Remove(const Behaviour& owner, const std::string& name, Kind kind);

  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
