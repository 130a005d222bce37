#pragma once
// Whole numbers read strictly, for every number the tools and the game take as text: the text
// must be the number and nothing else (no sign for unsigned types, no spaces), and a number
// outside [low, high] or wider than T is refused, never cut to fit.
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace automation {

template <class T>
std::optional<T> ReadWholeNumber(std::string_view text, T low = std::numeric_limits<T>::min(),
                                 T high = std::numeric_limits<T>::max()) {
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace automation
