#pragma once
// Advertising in the window, where there is no ad network: it behaves like an ad SDK (loads take
// a while and some fail, answers come later on the main loop) and draws labelled house-ad
// placeholders at the real sizes and places. The full-screen advertisement covers the game and
// takes all input until its close button or the back key closes it.
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "platform/Advertising.h"
#include "platform/sdl/ScreenOverlay.h"

namespace platform::sdl {

struct AdSettings {
  double loadSeconds = 1.0;  // how long every load takes
  double failureRate = 0;    // the share of loads that fail, 0 to 1
  std::uint32_t seed = 1;    // which loads fail
};

class SimulatedAds : public AdService, public ScreenOverlay {
 public:
  explicit SimulatedAds(AdSettings settings);

  // Every answer is taken by the frame step already, so there is no other thread to leave.
  void RaiseEventsOnMainLoop(bool) override {}
  void Initialize() override { initialized_ = true; }
  AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                        BannerPosition position) override;
  void LoadBanner(AdHandle banner) override;
  void ShowBanner(AdHandle banner) override { Show(banner, true); }
  void HideBanner(AdHandle banner) override { Show(banner, false); }
  void DestroyBanner(AdHandle banner) override;
  bool BannerLoaded(AdHandle banner) const override;
  void LoadInterstitial(const std::string& unitId) override;
  bool CanShowInterstitial(AdHandle ad) const override;
  void ShowInterstitial(AdHandle ad) override;
  void DestroyInterstitial(AdHandle ad) override;
  std::optional<AdEvent> Receive() override;

  void Advance(double seconds) override;
  void AppendDrawCommands(Vec2 screen, std::vector<DrawCommand>& commands) const override;
  bool TakePointer(Pointer kind, Vec2 pixel, Vec2 screen) override;
  bool TakeBack() override;
  bool Covering() const override { return showing_ != 0; }
  std::vector<OverlayChoice> Choices(Vec2 screen) const override;
  std::optional<double> NextDue() const override;

  bool initialized() const { return initialized_; }
  // A loaded banner at `position` that is shown, for tests and tools.
  bool BannerVisible(BannerPosition position) const;
  // Closes the full-screen advertisement as its close button would.
  void CloseInterstitial();

 private:
  using Banner = BannerState;
  struct Interstitial {
    std::string unitId;
    bool loaded = false;
  };
  struct Load {
    double due;
    AdHandle ad;
    bool banner;
    bool fails;
  };

  void Show(AdHandle banner, bool shown);
  void Queue(AdEvent::Kind kind, AdHandle ad, std::string error = "");
  bool NextLoadFails();

  AdSettings settings_;
  std::mt19937 random_;
  double now_ = 0;
  bool initialized_ = false;
  AdHandle next_ = 1;
  std::map<AdHandle, Banner> banners_;
  std::map<AdHandle, Interstitial> interstitials_;
  std::deque<Load> loads_;  // in the order they fall due: every load takes as long
  std::deque<AdEvent> events_;
  AdHandle showing_ = 0;
  bool closePressed_ = false;
};

}  // namespace platform::sdl
