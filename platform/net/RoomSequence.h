#pragma once
// The numbers that let a device come back to its room after a drop with nothing lost and nothing
// doubled: what arrives is numbered by the server per seat and applied in order and once; what
// this device sends is numbered by it and kept until the server says it has it.
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// Arrivals numbered 1, 2, 3...: each is let through once, in order; one that comes early waits
// for those before it.
template <class Message>
class ArrivalOrder {
 public:
  void Reset() {
    applied_ = 0;
    early_.clear();
  }
  int applied() const { return applied_; }

  // What may be applied now, in order: nothing for a duplicate or an early arrival.
  std::vector<Message> Take(int number, Message message) {
    std::vector<Message> ready;
    if (number <= applied_) return ready;
    early_.emplace(number, std::move(message));
    for (auto next = early_.find(applied_ + 1); next != early_.end();
         next = early_.find(applied_ + 1)) {
      ready.push_back(std::move(next->second));
      early_.erase(next);
      ++applied_;
    }
    return ready;
  }

 private:
  int applied_ = 0;
  std::map<int, Message> early_;
};

// The frames this device sent, by their numbers, until the server confirms it took them.
class SentFrames {
 public:
  static constexpr std::size_t kLimit = 512;  // as many as the server's log keeps

  void Reset() {
    last_ = 0;
    kept_.clear();
  }
  int Next() { return ++last_; }
  // The server has taken calls up to `number` from this seat, some perhaps sent by an earlier
  // run of the app: the next one comes after them.
  void TakenUpTo(int number) {
    if (number > last_) last_ = number;
  }
  void Keep(int number, std::string frame) {
    kept_.emplace_back(number, std::move(frame));
    if (kept_.size() > kLimit) kept_.pop_front();
  }
  // The server took everything up to `number`; the rest is to be sent again, in order.
  std::vector<std::string> After(int number) {
    while (!kept_.empty() && kept_.front().first <= number) kept_.pop_front();
    std::vector<std::string> frames;
    for (const auto& kept : kept_) frames.push_back(kept.second);
    return frames;
  }

 private:
  int last_ = 0;
  std::deque<std::pair<int, std::string>> kept_;
};

// When to try again after a drop: soon, then ever less often, until the room's window is over.
class RetrySchedule {
 public:
  void Begin(double now, double windowSeconds) {
    end_ = now + windowSeconds;
    wait_ = kFirstWait;
    due_ = now;
  }
  bool Due(double now) const { return now >= due_; }
  bool Over(double now) const { return now >= end_; }
  double SecondsLeft(double now) const { return end_ > now ? end_ - now : 0; }
  void Failed(double now) {
    due_ = now + wait_;
    wait_ = wait_ * 2 < kLongestWait ? wait_ * 2 : kLongestWait;
  }

 private:
  static constexpr double kFirstWait = 0.25;
  static constexpr double kLongestWait = 4;
  double end_ = 0;
  double due_ = 0;
  double wait_ = kFirstWait;
};

}  // namespace platform::net
