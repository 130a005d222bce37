#pragma once
// A behaviour's settings from its screen layout: names of pictures, sounds, templates and
// plain numbers. Missing keys read as empty or zero, like a missing preference.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

class Settings {
 public:
  Settings() = default;
  explicit Settings(nlohmann::json values) : values_(std::move(values)) {}

  std::string String(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
  int Int(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<int>() : 0;
  }
  std::vector<std::string> Strings(const std::string& key) const {
    std::vector<std::string> out;
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
      if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
  }

 private:
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
