/*
 * Stores the online game under way as one JSON object in the preferences. GameKeeper remembers
 * what it last read or wrote, so keeping an unchanged game writes nothing. Start has to run first,
 * or Forget would not know that an earlier run left something.
 */
#include "Online/KeptGame.h"

#include <nlohmann/json.hpp>

namespace morris {

using nlohmann::json;

std::optional<KeptGame> ReadKeptGame(const platform::Prefs& prefs) {
  // With exceptions off, broken or empty text gives a value that is no object, and so no kept
  // game.
  const json kept = json::parse(prefs.GetString(kKeptGameKey), nullptr, false);
  if (!kept.is_object()) return std::nullopt;
  const json mode = kept.value("mode", json()), color = kept.value("color", json()),
             seat = kept.value("seat", json());
  if (!mode.is_number_integer() || !color.is_number_integer() || !seat.is_string()) {
    return std::nullopt;
  }
  const int c = color.get<int>();
  if (c < 0 || c > 2 || seat.get_ref<const std::string&>().empty()) return std::nullopt;
  return KeptGame{mode.get<int>(), byte(c), seat.get<std::string>()};
}

void GameKeeper::Start(const platform::Prefs& prefs) {
  written_ = ReadKeptGame(prefs);
  // Text that does not read as a game still counts as stored, so Forget clears it too.
  stored_ = !prefs.GetString(kKeptGameKey).empty();
}

void GameKeeper::Keep(platform::Prefs& prefs, const KeptGame& game) {
  if (written_ == game) return;
  prefs.SetString(kKeptGameKey,
                  json{{"mode", game.mode}, {"color", game.color}, {"seat", game.seat}}.dump());
  written_ = game;
  stored_ = true;
}

void GameKeeper::Forget(platform::Prefs& prefs) {
  if (!stored_) return;
  prefs.SetString(kKeptGameKey, "");
  written_.reset();
  stored_ = false;
}

}  // namespace morris
