#pragma once
// Random integers in a half-open range [a, b).
namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  virtual int Range(int a, int b) = 0;
};

}  // namespace platform
