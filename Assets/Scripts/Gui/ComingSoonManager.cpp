/*
 * Returns to the title screen from either the back key, polled in Update, or the button handler
 * registered under the name ClickBackButton.
 */
#include "Gui/ComingSoonManager.h"

#include "Gui/AudioManager.h"
#include "platform/App.h"

namespace morris {

ComingSoonManager::ComingSoonManager() {
  Register("ClickBackButton", [this](const platform::CallArgs&) { ClickBackButton(); });
}

void ComingSoonManager::Update(float) {
  if (app().BackKeyDown()) app().LoadScreen("AppNameScene");
}

void ComingSoonManager::ClickBackButton() {
  PlayClickSound(app());
  app().LoadScreen("AppNameScene");
}

}  // namespace morris
