/*
 * Builds the store address from the running package's own id, so no id is written here.
 */
#include "Gui/RateButtonHandler.h"

#include "platform/App.h"

namespace morris {

RateButtonHandler::RateButtonHandler() {
  Register("OpenAppStoreURL", [this](const platform::CallArgs&) { OpenAppStoreURL(); });
}

void RateButtonHandler::OpenAppStoreURL() {
  app().system().OpenUrl("market://details?id=" + app().system().PackageId());
}

}  // namespace morris
