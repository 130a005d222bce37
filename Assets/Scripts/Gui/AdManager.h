#pragma once
// The advertising controller, on the object "AdManager" that lives across screens. It makes the
// bottom banner and the centre rectangle (hidden) when it starts, keeps exactly one full-screen
// advertisement loading or ready, shows it when a game is left, and goes to the title screen
// when it closes, fails, or was not ready.
#include <string>

#include "platform/Advertising.h"
#include "platform/Behaviour.h"

namespace morris {

class AdManager : public platform::Behaviour {
 public:
  void Configure(const platform::Settings& settings) override;
  void Start() override;
  void OnDestroy() override;
  void OnAdEvent(const platform::AdEvent& event) override;

  void RequestAdaptiveBanner();
  void RequestRecBanner();
  void LoadInterstitialAd();
  void ShowAdaptiveBanner();
  void HideAdaptiveBanner();
  void ShowRecBanner();
  void HideRecBanner();
  // A confirmation panel trades the bottom banner for the centre one while it is open.
  void ShowBannersFor(bool confirmPanelOpen);
  // The centre rectangle has an advertisement to show in a confirmation's card.
  bool RecBannerLoaded() const;
  void ShowInterstitial();
  void HandleOnInterstitialClosed();
  void HandleOnInterstitialFailed(const std::string& error);

  std::string androidAdaptiveUnitId, androidRecUnitId, androidInterstitialUnitId;
  platform::AdHandle adaptiveBanner = 0;
  platform::AdHandle recBanner = 0;
  platform::AdHandle interstitialAd = 0;
  bool interstitialLoading = false;
  // What the controller last asked of each banner.
  bool adaptiveBannerShown = false;
  bool recBannerShown = false;

 private:
  void Banner(platform::AdHandle banner, bool shown, bool& flag);
};

}  // namespace morris
