#pragma once
// The online game under way, kept in the preference store so that a later run of the app (the
// system ended this one) can take its seat back: the mode, this device's colour and the room
// service's kept seat. The seat holds a secret: it is never logged or shown. It is forgotten as
// soon as the game is over.
#include <optional>
#include <string>

#include "Rules/Board.h"
#include "platform/Prefs.h"

namespace morris {

inline constexpr const char* kKeptGameKey = "OnlineGame";

struct KeptGame {
  int mode = 0;
  byte color = 0;    // this device's colour; the host chose it, so no log holds it
  std::string seat;  // RoomService::KeptSeat

  bool operator==(const KeptGame&) const = default;
};

// The kept game, if a whole one is there.
std::optional<KeptGame> ReadKeptGame(const platform::Prefs& prefs);

// Writes the kept game only when it changed, and forgets it once.
class GameKeeper {
 public:
  // Starts from what the store holds now.
  void Start(const platform::Prefs& prefs);
  void Keep(platform::Prefs& prefs, const KeptGame& game);
  void Forget(platform::Prefs& prefs);

 private:
  std::optional<KeptGame> written_;
  bool stored_ = false;  // the store holds something under the key
};

}  // namespace morris
