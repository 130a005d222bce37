/*
 * Records the chosen mode for the whole run, then opens its first screen.
 */
#include "Gui/SectionButtonHandler.h"

#include "Gui/AudioManager.h"
#include "Gui/InformationManager.h"
#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

SectionButtonHandler::SectionButtonHandler() {
  Register("ClickSectionButton", [this](const platform::CallArgs&) { ClickSectionButton(); });
}

void SectionButtonHandler::Configure(const platform::Settings& settings) {
  sectionNumber = settings.Int("sectionNumber");
}

void SectionButtonHandler::Start() { audioManager = &ClickSource(app()); }

void SectionButtonHandler::ClickSectionButton() {
  // Stored before the screen loads, so the next screen can already read the mode.
  InformationManager::Of(app()).clickedSection = sectionNumber;
  audioManager->PlayClick();
  switch (sectionNumber) {
    case kOffline1vsAI:
    case kOffline1vs1:
      app().LoadScreen("PlayScene");
      break;
    case kOnlineAnyone:
      app().LoadScreen("OnlineGateScene");
      break;
    // Takes kOnlineFriend and also any number outside 1 to 4, including the default 0.
    default:
      app().LoadScreen("OnlineFriendScene");
      break;
  }
}

}  // namespace morris
