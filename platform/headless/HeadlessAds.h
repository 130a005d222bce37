#pragma once
// Advertising and consent on the headless backend: every request is answered at the next frame
// (or when a test lets a held one answer), loads succeed unless a test says they fail, and what
// the player would see is kept for tests and tools to read, with every call that named an
// advertisement the service does not hold.
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Consent.h"

namespace platform::headless {

class HeadlessAds : public AdService {
 public:
  using Banner = BannerState;

  void RaiseEventsOnMainLoop(bool on) override { eventsOnMainLoop = on; }
  void Initialize() override { initialized = true; }
  AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                        BannerPosition position) override;
  void LoadBanner(AdHandle banner) override;
  void ShowBanner(AdHandle banner) override { Set("ShowBanner", banner, true); }
  void HideBanner(AdHandle banner) override { Set("HideBanner", banner, false); }
  void DestroyBanner(AdHandle banner) override;
  bool BannerLoaded(AdHandle banner) const override;
  void LoadInterstitial(const std::string& unitId) override;
  bool CanShowInterstitial(AdHandle ad) const override { return ready_.count(ad) > 0; }
  void ShowInterstitial(AdHandle ad) override;
  void DestroyInterstitial(AdHandle ad) override;
  std::optional<AdEvent> Receive() override;
  // Some answer waits for the next frame.
  bool Pending() const { return !events_.empty(); }
  // The oldest held full-screen load answers at the next frame.
  void AnswerLoad();

  // The player closes the full-screen advertisement on the screen.
  void CloseInterstitial();
  // A loaded banner at `position` that is shown.
  bool BannerShown(BannerPosition position) const;
  // "none", "loading", "ready" or "showing", as the player's next exit would meet it.
  std::string InterstitialState() const;

  bool failLoads = false;
  bool failShows = false;
  bool initialized = false;
  bool eventsOnMainLoop = false;
  // Full-screen loads answer only through AnswerLoad.
  bool holdLoads = false;
  int interstitialLoads = 0;
  std::map<AdHandle, Banner> banners;
  // Calls naming a banner or full-screen advertisement that was never made or is destroyed
  // already (a real service may crash on them), as "ShowBanner 3".
  std::vector<std::string> strayCalls;

 private:
  void Set(const char* call, AdHandle banner, bool shown);
  void Answer(const std::string& unitId);
  // False, and the call kept as stray, when `held` does not hold `ad`.
  template <typename Held>
  bool Holds(const Held& held, const char* call, AdHandle ad) {
    if (held.count(ad)) return true;
    strayCalls.push_back(std::string(call) + " " + std::to_string(ad));
    return false;
  }

  AdHandle next_ = 1;
  std::set<AdHandle> interstitials_;  // loaded and not destroyed, shown or not
  std::map<AdHandle, std::string> ready_;
  std::deque<std::string> heldLoads_;  // the units of loads not answered yet
  AdHandle showing_ = 0;
  std::deque<AdEvent> events_;
};

class HeadlessConsent : public ConsentService {
 public:
  void RequestInfoUpdate(bool) override;
  void LoadAndShowFormIfRequired() override;
  bool CanRequestAds() const override { return canRequestAds; }
  std::optional<ConsentEvent> Receive() override;
  bool Pending() const { return !events_.empty(); }

  // The player answers a form held open; the answer decides whether ads may be requested.
  void AnswerForm(bool consent);
  // The held info update answers now.
  void AnswerInfo();

  std::string infoError;     // the next info update answers with it
  bool formRequired = true;  // until the player has answered the form once
  bool canRequestAds = true;
  int formsShown = 0;
  // Answers wait for AnswerInfo and AnswerForm instead of the next frame.
  bool holdInfo = false;
  bool holdForm = false;
  bool infoAsked = false;
  bool formOpen = false;

 private:
  std::deque<ConsentEvent> events_;
};

}  // namespace platform::headless
