#pragma once
// How the window's simulated advertisements behave: Assets/Settings/ads.json,
// {"loadSeconds": 1.0, "failureRate": 0.0, "seed": 1}.
#include <string>

#include "platform/sdl/SimulatedAds.h"

namespace game {

// The settings in the file; a missing file or key keeps the default, a value out of range
// throws std::runtime_error.
// With `allFail` every load fails, whatever the file says.
platform::sdl::AdSettings AdSettingsFrom(const std::string& settingsFile, bool allFail = false);

}  // namespace game
