#pragma once
// A screen that is not built yet (the online lobbies): it says so, and its back button and the
// back key return to the title screen.
#include "platform/Behaviour.h"

namespace morris {

class ComingSoonManager : public platform::Behaviour {
 public:
  ComingSoonManager();
  void Update(float deltaSeconds) override;
  void ClickBackButton();
};

}  // namespace morris
