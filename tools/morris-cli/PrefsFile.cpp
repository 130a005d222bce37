/*
 * Copies a JSON object from a file into a preference store, choosing the string or the integer
 * setter by each value's type.
 */
#include "PrefsFile.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "automation/InputText.h"
#include "automation/JsonWholeNumber.h"

namespace cli {

void LoadPrefsJson(const std::string& path, platform::Prefs& prefs) {
  nlohmann::json doc =
      nlohmann::json::parse(automation::ReadInputFile(path, "preferences"), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    throw UsageError(path + ": expected one JSON object of keys and values");
  }
  // Entries are stored as they are met, so when one is refused, those before it are already in
  // prefs.
  for (auto item = doc.begin(); item != doc.end(); ++item) {
    if (item->is_string()) {
      prefs.SetString(item.key(), item->get<std::string>());
    } else if (auto number = automation::ReadJsonWholeNumber(*item, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max())) {
      prefs.SetInt(item.key(), int(*number));
    } else {
      throw UsageError(path + ": \"" + item.key() + "\" must be a string or a whole number " +
                       "that fits an int");
    }
  }
}

}  // namespace cli
