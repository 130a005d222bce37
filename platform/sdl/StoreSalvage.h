#pragma once
// Reading what can still be read from a store that cannot be used as it is.
#include <string>
#include <utility>
#include <vector>

#include "platform/Prefs.h"

namespace platform::sdl {

// The entries of the store at `path` that can be read, ordered by key: read from the front up
// to the first damaged page, and from the back down to the last one. Never writes to the file
// and never waits for a lock.
std::vector<std::pair<std::string, PrefValue>> ReadableEntries(const std::string& path);

}  // namespace platform::sdl
