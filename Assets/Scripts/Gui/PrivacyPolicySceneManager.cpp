/*
 * Passes through the consent service in two event-driven steps, an information update and then the
 * form if one is required. Every path ends in LoadInitLoadScene.
 */
#include "Gui/PrivacyPolicySceneManager.h"

#include "platform/App.h"

namespace morris {

void PrivacyPolicySceneManager::Start() {
  constexpr bool kTagForUnderAgeOfConsent = false;
  app().consent().RequestInfoUpdate(kTagForUnderAgeOfConsent);
}

void PrivacyPolicySceneManager::OnConsentEvent(const platform::ConsentEvent& event) {
  if (event.kind == platform::ConsentEvent::Kind::kInfoUpdated) {
    OnConsentInfoUpdated(event.error);
  } else {
    // Any event other than the information update moves on, whatever error it may carry.
    LoadInitLoadScene();
  }
}

void PrivacyPolicySceneManager::OnConsentInfoUpdated(const std::string& consentError) {
  if (!consentError.empty()) {
    LoadInitLoadScene();
    return;
  }
  app().consent().LoadAndShowFormIfRequired();
}

void PrivacyPolicySceneManager::LoadInitLoadScene() { app().LoadScreen("InitLoadScene"); }

}  // namespace morris
