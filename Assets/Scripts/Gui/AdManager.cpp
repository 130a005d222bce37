/*
 * Owns the handles of two banners and one full-screen advertisement, where 0 means none. Start
 * requests all three; after that the screens switch the banners, and OnAdEvent moves the
 * full-screen one from loading to held and, once it has closed or failed to show, on to its
 * replacement. Leaving a game runs through ShowInterstitial and ends in
 * HandleOnInterstitialClosed, whether or not an advertisement appeared.
 */
#include "Gui/AdManager.h"

#include "platform/App.h"
#include "platform/Settings.h"

namespace morris {

using platform::AdEvent;

void AdManager::Configure(const platform::Settings& settings) {
  androidAdaptiveUnitId = settings.String("androidAdaptiveUnitId");
  androidRecUnitId = settings.String("androidRecUnitId");
  androidInterstitialUnitId = settings.String("androidInterstitialUnitId");
}

void AdManager::Start() {
  platform::AdService& ads = app().ads();
  // Set before anything is requested, so that the setting already holds when the first results
  // arrive.
  ads.RaiseEventsOnMainLoop(true);
  if (app().consent().CanRequestAds()) ads.Initialize();
  RequestAdaptiveBanner();
  RequestRecBanner();
  LoadInterstitialAd();
  app().KeepAlive(node());
}

void AdManager::OnDestroy() {
  platform::AdService& ads = app().ads();
  if (adaptiveBanner) ads.DestroyBanner(adaptiveBanner);
  if (recBanner) ads.DestroyBanner(recBanner);
  if (interstitialAd) ads.DestroyInterstitial(interstitialAd);
  // Zeroed handles make later show and hide calls do nothing but record the flag.
  adaptiveBanner = recBanner = interstitialAd = 0;
}

void AdManager::RequestAdaptiveBanner() {
  platform::AdService& ads = app().ads();
  if (adaptiveBanner) ads.DestroyBanner(adaptiveBanner);
  adaptiveBanner =
      ads.CreateBanner(androidAdaptiveUnitId, platform::BannerSize::kAdaptivePortraitFullWidth,
                       platform::BannerPosition::kBottom);
  ads.LoadBanner(adaptiveBanner);
  adaptiveBannerShown = true;
}

void AdManager::RequestRecBanner() {
  platform::AdService& ads = app().ads();
  if (recBanner) ads.DestroyBanner(recBanner);
  recBanner = ads.CreateBanner(androidRecUnitId, platform::BannerSize::kMediumRectangle,
                               platform::BannerPosition::kCenter);
  ads.LoadBanner(recBanner);
  // The rectangle goes on loading while hidden, so it can be ready by the time a confirmation
  // panel opens.
  HideRecBanner();
}

void AdManager::LoadInterstitialAd() {
  if (interstitialAd) app().ads().DestroyInterstitial(interstitialAd);
  interstitialAd = 0;
  // A load still under way is the next advertisement already: one is loading or held, never two.
  if (interstitialLoading) return;
  // Set before the call, so that a result delivered during the call would clear the flag and not
  // be overwritten by it.
  interstitialLoading = true;
  app().ads().LoadInterstitial(androidInterstitialUnitId);
}

void AdManager::OnAdEvent(const AdEvent& event) {
  switch (event.kind) {
    case AdEvent::Kind::kInterstitialLoaded:
      interstitialLoading = false;
      interstitialAd = event.ad;
      break;
    case AdEvent::Kind::kInterstitialFailedToLoad:
      interstitialLoading = false;
      // No new attempt is made here. The handle stays 0, and the next ShowInterstitial goes
      // straight to the title screen and requests another.
      break;
    case AdEvent::Kind::kClosed:
      // Events that carry a different handle, such as one already replaced, must not change the
      // screen.
      if (event.ad == interstitialAd) HandleOnInterstitialClosed();
      break;
    case AdEvent::Kind::kFailedToShow:
      if (event.ad == interstitialAd) HandleOnInterstitialFailed(event.error);
      break;
  }
}

void AdManager::Banner(platform::AdHandle banner, bool shown, bool& flag) {
  // The wish is recorded even when there is no banner to apply it to.
  flag = shown;
  if (!banner) return;
  if (shown) {
    app().ads().ShowBanner(banner);
  } else {
    app().ads().HideBanner(banner);
  }
}

void AdManager::ShowAdaptiveBanner() { Banner(adaptiveBanner, true, adaptiveBannerShown); }

void AdManager::HideAdaptiveBanner() { Banner(adaptiveBanner, false, adaptiveBannerShown); }

void AdManager::ShowRecBanner() { Banner(recBanner, true, recBannerShown); }

void AdManager::HideRecBanner() { Banner(recBanner, false, recBannerShown); }

void AdManager::ShowBannersFor(bool confirmPanelOpen) {
  if (confirmPanelOpen) {
    HideAdaptiveBanner();
    ShowRecBanner();
  } else {
    ShowAdaptiveBanner();
    HideRecBanner();
  }
}

bool AdManager::RecBannerLoaded() const { return recBanner && app().ads().BannerLoaded(recBanner); }

void AdManager::ShowInterstitial() {
  if (interstitialAd && app().ads().CanShowInterstitial(interstitialAd)) {
    // The title screen is not loaded here; that waits for the closed or failed event of this
    // handle.
    app().ads().ShowInterstitial(interstitialAd);
  } else {
    // With nothing to show, the player still leaves the game: this takes the same path as a closed
    // advertisement.
    HandleOnInterstitialClosed();
  }
}

void AdManager::HandleOnInterstitialClosed() {
  // Discards the advertisement just used, or one that could not be shown, and requests the next
  // unless a load is already under way.
  LoadInterstitialAd();
  app().LoadScreen("AppNameScene");
}

void AdManager::HandleOnInterstitialFailed(const std::string&) { HandleOnInterstitialClosed(); }

}  // namespace morris
