#pragma once
// The preference store: integers and strings by key. A missing key reads 0 or "". Every write
// is durable when the call returns; a batch of strings is written all or nothing.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<int, std::string>;

class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int GetInt(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) = 0;
  // Every key with its value, ordered by key.
  virtual std::vector<std::pair<std::string, PrefValue>> All() const = 0;
};

}  // namespace platform
