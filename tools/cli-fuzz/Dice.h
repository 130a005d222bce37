#pragma once
// The fuzz driver's one seeded source of choices, so every run of a seed makes the same cases.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // A whole number from low to high, both included.
  long long Int(long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(engine_);
  }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[std::size_t(Int(0, (long long)choices.size() - 1))];
  }
  std::string Number(long long low, long long high) { return std::to_string(Int(low, high)); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace fuzz
