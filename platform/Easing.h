#pragma once
// Easing curves as pure functions of progress t in [0, 1].
#include <cmath>

namespace platform {

enum class Ease { kLinear, kOutQuad, kOutExpo, kOutQuart, kInQuint };

inline float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kOutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::kOutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::kOutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::kInQuint:
      return std::pow(t, 5.0f);
  }
  return t;
}

}  // namespace platform
