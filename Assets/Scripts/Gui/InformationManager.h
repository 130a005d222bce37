#pragma once
// The game mode chosen on the title screen; it lives for the whole run.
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
  static inline int clickedSection = 0;

  static bool IsOffline() {
    return clickedSection == kOffline1vsAI || clickedSection == kOffline1vs1;
  }
};

}  // namespace morris
