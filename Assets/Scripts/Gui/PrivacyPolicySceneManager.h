#pragma once
// The consent screen, first at launch: it asks the consent service for the player's advertising
// consent (the service shows its own form when the player has to answer one) and then opens the
// loading screen. An error of the service skips the form; nothing ever stops the launch here.
#include <string>

#include "platform/Behaviour.h"

namespace morris {

class PrivacyPolicySceneManager : public platform::Behaviour {
 public:
  void Start() override;
  void OnConsentEvent(const platform::ConsentEvent& event) override;

  void OnConsentInfoUpdated(const std::string& consentError);
  void LoadInitLoadScene();
};

}  // namespace morris
