/*
 * Starts from the default settings, overlays the keys the file holds and checks their ranges, with
 * allFail having the last word.
 */
#include "AdsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

platform::sdl::AdSettings AdSettingsFrom(const std::string& settingsFile, bool allFail) {
  platform::sdl::AdSettings settings;
  // Needed here as well as at the end, because a missing file returns early.
  if (allFail) settings.failureRate = 1;
  std::ifstream file(settingsFile);
  if (!file) return settings;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // meets the same throw.
  nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  if (!json.is_object()) throw std::runtime_error(settingsFile + ": not a JSON object");
  settings.loadSeconds = json.value("loadSeconds", settings.loadSeconds);
  settings.failureRate = json.value("failureRate", settings.failureRate);
  settings.seed = json.value("seed", settings.seed);
  if (settings.loadSeconds < 0 || settings.failureRate < 0 || settings.failureRate > 1) {
    throw std::runtime_error(settingsFile + ": loadSeconds must be >= 0, failureRate 0 to 1");
  }
  if (allFail) settings.failureRate = 1;
  return settings;
}

}  // namespace game
