/*
 * Holds preferences in a map of typed values, and serves forced random draws ahead of the seeded
 * generator's.
 */
#include "platform/headless/Headless.h"

namespace platform::headless {

int MemoryPrefs::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int* v = std::get_if<int>(&it->second);
  // A key that holds a string reads as 0, just like a missing key; HasKey tells them apart.
  return v ? *v : 0;
}

std::string MemoryPrefs::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : "";
}

void MemoryPrefs::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
  for (const auto& [key, value] : entries) values_[key] = value;
}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefs::All() const {
  return {values_.begin(), values_.end()};
}

int ScriptedRandom::Range(int a, int b) {
  ++draws_;
  // Forced draws leave the seeded generator untouched, so its sequence does not shift.
  if (forced_.empty()) return seeded_.Range(a, b);
  int v = forced_.front();
  forced_.pop_front();
  // The value is already off the queue when this throws. An empty range such as [3, 3) rejects any
  // forced value, while a seeded draw returns 3.
  if (v < a || v >= b) {
    throw ForcedDrawError("forced draw " + std::to_string(v) + " is outside the range [" +
                          std::to_string(a) + ", " + std::to_string(b) + ") asked for");
  }
  return v;
}

}  // namespace platform::headless
