#include "Gui/AdManager.h"

#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

void AdManager::Configure(const platform::Settings& settings) {
  androidAdaptiveUnitId = settings.String("androidAdaptiveUnitId");
  androidRecUnitId = settings.String("androidRecUnitId");
  androidInterstitialUnitId = settings.String("androidInterstitialUnitId");
}

void AdManager::Start() { app().KeepAlive(node()); }

void AdManager::ShowBannersFor(bool confirmPanelOpen) {
  adaptiveBannerShown = !confirmPanelOpen;
  recBannerShown = confirmPanelOpen;
}

void AdManager::ShowInterstitial() { HandleOnInterstitialClosed(); }

void AdManager::HandleOnInterstitialClosed() { app().LoadScreen("AppNameScene"); }

}  // namespace morris
