#pragma once
// Preferences given as one JSON object of keys and string or whole-number values.
#include <string>

#include "platform/Prefs.h"

namespace cli {

// Stores every entry of the file in `prefs`; a file that cannot be read or is no such object is
// a UsageError.
void LoadPrefsJson(const std::string& path, platform::Prefs& prefs);

}  // namespace cli
