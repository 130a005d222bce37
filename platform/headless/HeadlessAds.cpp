/*
 * Requests become events on a queue that Receive hands out one at a time, oldest first. A
 * full-screen load goes through Answer, at once or from AnswerLoad when it is held, and gets its
 * handle only there. Banners raise no events: their loading and showing is just state to be read
 * back. Consent works the same way with a queue of its own, its held answers released by
 * AnswerInfo and AnswerForm.
 */
#include "platform/headless/HeadlessAds.h"

namespace platform::headless {

namespace {

AdEvent Event(AdEvent::Kind kind, AdHandle ad, std::string error = "") {
  AdEvent event;
  event.kind = kind;
  event.ad = ad;
  event.error = std::move(error);
  return event;
}

}  // namespace

AdHandle HeadlessAds::CreateBanner(const std::string& unitId, BannerSize size,
                                   BannerPosition position) {
  // Banners and full-screen ads draw from one counter that starts at 1, so a handle never names
  // both, and 0 is free to mean "no ad" in `showing_` and in a failed load's event.
  AdHandle handle = next_++;
  banners[handle] = Banner{unitId, size, position};
  return handle;
}

void HeadlessAds::LoadBanner(AdHandle banner) {
  // Holds goes first because indexing the map with an unknown handle would create a banner. The
  // flag is assigned, so a failing reload also clears an earlier success.
  if (Holds(banners, "LoadBanner", banner)) banners[banner].loaded = !failLoads;
}

void HeadlessAds::Set(const char* call, AdHandle banner, bool shown) {
  if (Holds(banners, call, banner)) banners[banner].shown = shown;
}

void HeadlessAds::DestroyBanner(AdHandle banner) {
  if (Holds(banners, "DestroyBanner", banner)) banners.erase(banner);
}

void HeadlessAds::LoadInterstitial(const std::string& unitId) {
  ++interstitialLoads;
  if (holdLoads) {
    heldLoads_.push_back(unitId);
  } else {
    Answer(unitId);
  }
}

void HeadlessAds::AnswerLoad() {
  if (heldLoads_.empty()) return;
  // Copied before the pop, which destroys the queued string. `failLoads` is read when the load is
  // answered, not when it was asked for.
  std::string unitId = heldLoads_.front();
  heldLoads_.pop_front();
  Answer(unitId);
}

void HeadlessAds::Answer(const std::string& unitId) {
  if (failLoads) {
    events_.push_back(Event(AdEvent::Kind::kInterstitialFailedToLoad, 0, "no fill"));
    return;
  }
  AdHandle handle = next_++;
  interstitials_.insert(handle);
  ready_[handle] = unitId;
  events_.push_back(Event(AdEvent::Kind::kInterstitialLoaded, handle));
}

void HeadlessAds::ShowInterstitial(AdHandle ad) {
  // Holds is tested first, so an unknown handle is kept as stray even while `failShows` is on. An
  // ad already closed is still held but no longer ready: showing it again fails without a stray
  // call.
  if (!Holds(interstitials_, "ShowInterstitial", ad) || failShows || !ready_.count(ad)) {
    events_.push_back(Event(AdEvent::Kind::kFailedToShow, ad, "cannot show"));
    return;
  }
  showing_ = ad;
}

void HeadlessAds::DestroyInterstitial(AdHandle ad) {
  if (!Holds(interstitials_, "DestroyInterstitial", ad)) return;
  interstitials_.erase(ad);
  ready_.erase(ad);
  // Destroying the ad on screen raises no kClosed event, and a later CloseInterstitial does
  // nothing.
  if (showing_ == ad) showing_ = 0;
}

void HeadlessAds::CloseInterstitial() {
  if (!showing_) return;
  events_.push_back(Event(AdEvent::Kind::kClosed, showing_));
  // The handle stays in `interstitials_`, so the caller's DestroyInterstitial after the close is
  // not a stray call.
  ready_.erase(showing_);
  showing_ = 0;
}

std::optional<AdEvent> HeadlessAds::Receive() {
  if (events_.empty()) return std::nullopt;
  AdEvent event = events_.front();
  events_.pop_front();
  return event;
}

bool HeadlessAds::BannerLoaded(AdHandle banner) const {
  auto it = banners.find(banner);
  return it != banners.end() && it->second.loaded;
}

bool HeadlessAds::BannerShown(BannerPosition position) const {
  for (const auto& [handle, banner] : banners) {
    if (banner.position == position && banner.loaded && banner.shown) return true;
  }
  return false;
}

std::string HeadlessAds::InterstitialState() const {
  if (showing_) return "showing";
  if (!heldLoads_.empty()) return "loading";
  // An ad is in `ready_` as soon as its load is answered, but it counts as loading until the
  // caller has received the event.
  for (const AdEvent& e : events_) {
    if (e.kind == AdEvent::Kind::kInterstitialLoaded) return "loading";
  }
  return ready_.empty() ? "none" : "ready";
}

void HeadlessConsent::RequestInfoUpdate(bool) {
  infoAsked = true;
  if (!holdInfo) AnswerInfo();
}

void HeadlessConsent::AnswerInfo() {
  infoAsked = false;
  ConsentEvent event;
  event.error = infoError;
  events_.push_back(event);
}

void HeadlessConsent::LoadAndShowFormIfRequired() {
  if (formRequired) {
    ++formsShown;
    formRequired = false;
    if (holdForm) {
      // Until the player answers, nothing may be asked of the advertising service.
      formOpen = true;
      canRequestAds = false;
      return;
    }
  }
  // Reached with no form required and with one shown but not held: both report a dismissal and
  // leave `canRequestAds` as it was.
  ConsentEvent event;
  event.kind = ConsentEvent::Kind::kFormDismissed;
  events_.push_back(event);
}

void HeadlessConsent::AnswerForm(bool consent) {
  formOpen = false;
  canRequestAds = consent;
  ConsentEvent event;
  event.kind = ConsentEvent::Kind::kFormDismissed;
  events_.push_back(event);
}

std::optional<ConsentEvent> HeadlessConsent::Receive() {
  if (events_.empty()) return std::nullopt;
  ConsentEvent event = events_.front();
  events_.pop_front();
  return event;
}

}  // namespace platform::headless
