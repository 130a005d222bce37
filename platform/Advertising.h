#pragma once
// The advertising service: banners made from a unit identifier, a size and a position, and
// full-screen advertisements that are loaded, shown and destroyed. What happens later (a
// full-screen advertisement loaded or not, closed, failed to show) is queued and taken by the
// frame step, so it always reaches the game on the main loop.
#include <optional>
#include <string>

namespace platform {

enum class BannerSize {
  kAdaptivePortraitFullWidth,  // the service computes its height from the screen width
  kMediumRectangle,            // 300 x 250
};
enum class BannerPosition { kBottom, kCenter };

// A banner or a full-screen advertisement of the service; 0 is none.
using AdHandle = int;

// What a service keeps of one banner: the player sees it once it is loaded and while shown.
struct BannerState {
  std::string unitId;
  BannerSize size;
  BannerPosition position;
  bool loaded = false;
  bool shown = true;
};

struct AdEvent {
  enum class Kind { kInterstitialLoaded, kInterstitialFailedToLoad, kClosed, kFailedToShow };
  Kind kind = Kind::kInterstitialFailedToLoad;
  AdHandle ad = 0;
  std::string error;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void RaiseEventsOnMainLoop(bool on) = 0;
  virtual void Initialize() = 0;

  virtual AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                                BannerPosition position) = 0;
  virtual void LoadBanner(AdHandle banner) = 0;
  virtual void ShowBanner(AdHandle banner) = 0;
  virtual void HideBanner(AdHandle banner) = 0;
  virtual void DestroyBanner(AdHandle banner) = 0;
  // Its advertisement has arrived (it shows whenever the banner is shown).
  virtual bool BannerLoaded(AdHandle banner) const = 0;

  // Answers kInterstitialLoaded with the new advertisement, or kInterstitialFailedToLoad.
  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool CanShowInterstitial(AdHandle ad) const = 0;
  // Answers kClosed once the player closes it, or kFailedToShow.
  virtual void ShowInterstitial(AdHandle ad) = 0;
  virtual void DestroyInterstitial(AdHandle ad) = 0;

  virtual std::optional<AdEvent> Receive() = 0;
};

}  // namespace platform
