#pragma once
// The game mode chosen on the title screen. It lasts the whole run of one device: it belongs to
// that device's application, so several devices can share one process in tests.
#include <optional>

#include "Online/KeptGame.h"
#include "platform/App.h"

namespace morris {

enum GameMode : int {
  kOffline1vsAI = 1,
  kOffline1vs1 = 2,
  kOnlineAnyone = 3,
  kOnlineFriend = 4,
};

class InformationManager {
 public:
  // 0 until a mode button is pressed; 1 to 4 are the modes above.
  int clickedSection = 0;
  // The online game an earlier run kept, being taken back: the play screen takes it.
  std::optional<KeptGame> resumed;

  static InformationManager& Of(platform::App& app) { return app.RunState<InformationManager>(); }
  bool IsOffline() const {
    return clickedSection == kOffline1vsAI || clickedSection == kOffline1vs1;
  }
};

}  // namespace morris
