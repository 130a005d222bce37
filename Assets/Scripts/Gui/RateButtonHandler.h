#pragma once
// The rating button: opens the game's page in the application store.
#include "platform/Behaviour.h"

namespace morris {

class RateButtonHandler : public platform::Behaviour {
 public:
  RateButtonHandler();
  void OpenAppStoreURL();
};

}  // namespace morris
