#pragma once
// A small, fast generator (splitmix64) with an unbiased range draw; the same seed gives the
// same draws on every machine.
#include <cstdint>

#include "platform/Random.h"

namespace platform {

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  int Range(int a, int b) override {
    if (b <= a) return a;
    std::uint64_t span = std::uint64_t(std::int64_t(b) - a);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
      draw = Next();
    } while (draw >= limit);
    return int(std::int64_t(a) + std::int64_t(draw % span));
  }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

}  // namespace platform
