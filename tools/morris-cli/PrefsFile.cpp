#include "PrefsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "CliOptions.h"

namespace cli {

void LoadPrefsJson(const std::string& path, platform::Prefs& prefs) {
  std::ifstream file(path);
  if (!file) throw UsageError("cannot read the preferences \"" + path + "\"");
  nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    throw UsageError(path + ": expected one JSON object of keys and values");
  }
  for (auto item = doc.begin(); item != doc.end(); ++item) {
    if (item->is_string()) {
      prefs.SetString(item.key(), item->get<std::string>());
    } else if (item->is_number_integer()) {
      prefs.SetInt(item.key(), item->get<int>());
    } else {
      throw UsageError(path + ": \"" + item.key() + "\" must be a string or a whole number");
    }
  }
}

}  // namespace cli
