#pragma once
// Short vibrations for what the player should feel without looking: a refused action, the
// player's own turn online, each of its last seconds. The sound switch silences them too, as
// players expect one switch for both.
namespace platform {
class App;
}

namespace morris {

inline constexpr int kRefusedVibrationMs = 40;
inline constexpr int kTurnVibrationMs = 80;
inline constexpr int kTickVibrationMs = 30;

void Vibrate(platform::App& app, int milliseconds);

}  // namespace morris
