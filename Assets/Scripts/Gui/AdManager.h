#pragma once
// The advertising controller that lives across screens. Until an advertising service is wired
// in, it keeps which banners are shown and has no full-screen advertisement ready, so leaving
// a game goes straight to the title screen.
#include <string>

#include "platform/Behaviour.h"

namespace morris {

class AdManager : public platform::Behaviour {
 public:
  void Configure(const platform::Settings& settings) override;
  void Start() override;

  void HideRecBanner() { recBannerShown = false; }
  // A confirmation panel trades the bottom banner for the centre one while it is open.
  void ShowBannersFor(bool confirmPanelOpen);
  void ShowInterstitial();
  void HandleOnInterstitialClosed();

  std::string androidAdaptiveUnitId, androidRecUnitId, androidInterstitialUnitId;
  bool adaptiveBannerShown = false;
  bool recBannerShown = false;
};

}  // namespace morris
