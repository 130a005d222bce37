#pragma once
// A whole number read from JSON as strictly as WholeNumber.h reads text: a value of another
// type, a fraction or a number outside [low, high] (however wide) is refused, never cut to fit.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace automation {

inline std::optional<long long> ReadJsonWholeNumber(const nlohmann::json& value, long long low,
                                                    long long high) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) {
    return std::nullopt;
  }
  auto number = value.get<std::int64_t>();
  if (number < low || number > high) return std::nullopt;
  return number;
}

}  // namespace automation
