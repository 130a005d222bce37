/*
 * Plays an ad service on a clock that only Advance moves. A load is queued with its due time and
 * its outcome already drawn; Advance settles it once due, and the app learns of interstitials
 * through events it takes with Receive, of banners by asking BannerLoaded. Drawing and input read
 * the same banner and interstitial maps, and showing_ holds the handle of the full-screen
 * advertisement. Handles count up from 1, so 0 can mean that none shows.
 */
#include "platform/sdl/SimulatedAds.h"

#include <algorithm>

#include "platform/sdl/AdGeometry.h"
#include "platform/sdl/OverlayPictures.h"

namespace platform::sdl {

namespace {

const Color kPlaceholder{0.93f, 0.9f, 0.78f, 1};
const Color kCover{0.16f, 0.17f, 0.2f, 1};
const Color kInk{0.2f, 0.2f, 0.22f, 1};
const Color kLight{1, 1, 1, 1};
const Color kBadge{0.95f, 0.7f, 0.2f, 1};

// A placeholder with the "Ad" badge every real advertisement carries, and what it stands for.
void AddPlaceholder(std::vector<DrawCommand>& out, Rect area, const std::string& unitId, float dp,
                    Color back, Color ink) {
  AddBox(out, area, back);
  Rect badge{area.x, area.y, 24 * dp, 14 * dp};
  AddBox(out, badge, kBadge);
  AddLine(out, badge, "Ad", 10 * dp, kInk, true);
  // In an area 50 dp tall a line is 16.7 dp, and the two lines, reaching 1.1 lines above and below
  // the middle, take 36.7 dp. From 60 dp upwards the line stays at 20 dp.
  float line = std::min(area.h / 3, 20 * dp);
  float middle = area.y + area.h / 2;
  AddLine(out, {area.x, middle - line * 1.1f, area.w, line}, "House ad", line * 0.8f, ink, true);
  AddLine(out, {area.x, middle + line * 0.1f, area.w, line}, unitId, line * 0.6f, ink);
}

}  // namespace

SimulatedAds::SimulatedAds(AdSettings settings) : settings_(settings), random_(settings.seed) {}

AdHandle SimulatedAds::CreateBanner(const std::string& unitId, BannerSize size,
                                    BannerPosition position) {
  // Banners and interstitials draw handles from the same counter, so a handle is found in one map
  // at most and a call meant for the other kind does nothing to it.
  AdHandle handle = next_++;
  banners_[handle] = Banner{unitId, size, position};
  return handle;
}

bool SimulatedAds::NextLoadFails() {
  // Drawn for every load, so which loads fail depends only on the seed and the order of loads.
  double draw = double(random_()) / (double(std::mt19937::max()) + 1);
  // The draw lies in [0, 1), as the largest random value, 4294967295, is divided by 4294967296. A
  // rate of 0 therefore fails no load and a rate of 1 fails each one.
  return draw < settings_.failureRate;
}

void SimulatedAds::LoadBanner(AdHandle banner) {
  // An unknown handle leaves before the random draw, so it does not shift which later loads fail.
  if (!banners_.count(banner)) return;
  loads_.push_back({now_ + settings_.loadSeconds, banner, true, NextLoadFails()});
}

void SimulatedAds::Show(AdHandle banner, bool shown) {
  auto it = banners_.find(banner);
  if (it != banners_.end()) it->second.shown = shown;
}

void SimulatedAds::DestroyBanner(AdHandle banner) { banners_.erase(banner); }

// Returns no handle: the app first learns it from the kInterstitialLoaded event.
void SimulatedAds::LoadInterstitial(const std::string& unitId) {
  AdHandle handle = next_++;
  interstitials_[handle] = Interstitial{unitId};
  loads_.push_back({now_ + settings_.loadSeconds, handle, false, NextLoadFails()});
}

bool SimulatedAds::CanShowInterstitial(AdHandle ad) const {
  auto it = interstitials_.find(ad);
  return it != interstitials_.end() && it->second.loaded;
}

void SimulatedAds::ShowInterstitial(AdHandle ad) {
  // Also refused while an advertisement is up, since overwriting showing_ would lose the one on
  // screen without a kClosed event.
  if (!CanShowInterstitial(ad) || showing_) {
    Queue(AdEvent::Kind::kFailedToShow, ad, "the advertisement is not ready");
    return;
  }
  showing_ = ad;
  // A press can be left over from an advertisement that the back key closed while its button was
  // held; it must not count towards closing this one.
  closePressed_ = false;
}

void SimulatedAds::DestroyInterstitial(AdHandle ad) {
  interstitials_.erase(ad);
  // Taking away the shown advertisement uncovers the game without a kClosed event. The handle must
  // be cleared with the entry, because AppendDrawCommands looks it up with at(), which throws when
  // the entry is gone.
  if (showing_ == ad) showing_ = 0;
}

void SimulatedAds::CloseInterstitial() {
  if (!showing_) return;
  Queue(AdEvent::Kind::kClosed, showing_);
  // A shown advertisement is used up, as with a real SDK.
  interstitials_.erase(showing_);
  // Cleared last, because the event and the erase above still need the handle.
  showing_ = 0;
}

void SimulatedAds::Queue(AdEvent::Kind kind, AdHandle ad, std::string error) {
  AdEvent event;
  event.kind = kind;
  event.ad = ad;
  event.error = std::move(error);
  events_.push_back(std::move(event));
}

std::optional<AdEvent> SimulatedAds::Receive() {
  if (events_.empty()) return std::nullopt;
  AdEvent event = events_.front();
  events_.pop_front();
  return event;
}

void SimulatedAds::Advance(double seconds) {
  now_ += seconds;
  // One long step can settle several loads. With a load time of 1 second, loads asked for at 0.2
  // and 0.5 fall due at 1.2 and 1.5, and a step from 1.0 to 2.0 settles both in that order.
  while (!loads_.empty() && loads_.front().due <= now_) {
    Load load = loads_.front();
    loads_.pop_front();
    if (load.banner) {
      auto it = banners_.find(load.ad);
      // A banner load queues no event either way. A failed one leaves the flag as it was, so a
      // banner that loaded earlier stays loaded.
      if (it != banners_.end() && !load.fails) it->second.loaded = true;
      continue;
    }
    auto it = interstitials_.find(load.ad);
    if (it == interstitials_.end()) continue;  // destroyed while it loaded
    if (load.fails) {
      interstitials_.erase(it);
      // The app was never told this handle and its entry is gone, so the event carries 0.
      Queue(AdEvent::Kind::kInterstitialFailedToLoad, 0, "no fill");
    } else {
      it->second.loaded = true;
      Queue(AdEvent::Kind::kInterstitialLoaded, load.ad);
    }
  }
}

std::optional<double> SimulatedAds::NextDue() const {
  if (loads_.empty()) return std::nullopt;
  return std::max(0.0, loads_.front().due - now_);
}

bool SimulatedAds::BannerLoaded(AdHandle banner) const {
  auto it = banners_.find(banner);
  return it != banners_.end() && it->second.loaded;
}

bool SimulatedAds::BannerVisible(BannerPosition position) const {
  for (const auto& [handle, banner] : banners_) {
    if (banner.position == position && banner.loaded && banner.shown) return true;
  }
  return false;
}

void SimulatedAds::AppendDrawCommands(Vec2 screen, std::vector<DrawCommand>& out) const {
  float dp = PixelsPerDp(screen);
  for (const auto& [handle, banner] : banners_) {
    if (!banner.loaded || !banner.shown) continue;
    AddPlaceholder(out, BannerArea(banner.size, banner.position, screen), banner.unitId, dp,
                   kPlaceholder, kInk);
  }
  // Appended after the banners so that the opaque cover hides them. Its dp is doubled, which makes
  // the badge 48 by 28 dp instead of 24 by 14.
  if (!showing_) return;
  AddPlaceholder(out, {0, 0, screen.x, screen.y}, interstitials_.at(showing_).unitId, dp * 2,
                 kCover, kLight);
  // A card where the advertiser's picture would be, so the cover reads as an advertisement.
  Rect card{screen.x * 0.1f, screen.y * 0.12f, screen.x * 0.8f, screen.y * 0.18f};
  AddButton(out, card, kPlaceholder);
  AddLine(out, card, "Your game here", dp * 24, kInk, true);
  Rect close = CloseButtonArea(screen);
  AddButton(out, close, kLight);
  AddLine(out, close, "X", close.h * 0.6f, kInk, true);
}

bool SimulatedAds::TakePointer(Pointer kind, Vec2 pixel, Vec2 screen) {
  if (!showing_) return false;
  bool onClose = CloseButtonArea(screen).Contains(pixel);
  // Moves are swallowed without changing this, so a finger that slides off the button and back
  // before lifting still closes the advertisement.
  if (kind == Pointer::kDown) closePressed_ = onClose;
  // A press that started on the button and ends on it closes, like any button.
  if (kind == Pointer::kUp && closePressed_ && onClose) CloseInterstitial();
  if (kind == Pointer::kUp) closePressed_ = false;
  return true;
}

std::vector<OverlayChoice> SimulatedAds::Choices(Vec2 screen) const {
  if (!showing_) return {};
  return {{"Close advertisement", CloseButtonArea(screen)}};
}

bool SimulatedAds::TakeBack() {
  if (!showing_) return false;
  CloseInterstitial();
  return true;
}

}  // namespace platform::sdl
