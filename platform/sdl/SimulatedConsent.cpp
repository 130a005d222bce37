/*
 * Plays a consent service: an information update that takes a while, and a form whose answer is
 * kept as JSON in the store file. An earlier answer is read into personalised_ at the start, and
 * while that is empty LoadAndShowFormIfRequired shows the form. A tap on a button leads to Answer,
 * which saves and queues the dismissal. Events wait in pending_ until Receive finds them due by
 * the clock that Advance moves.
 */
#include "platform/sdl/SimulatedConsent.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/sdl/AdGeometry.h"
#include "platform/sdl/FileWrite.h"
#include "platform/sdl/OverlayPictures.h"

namespace platform::sdl {

namespace {

const Color kShade{0, 0, 0, 0.6f};
const Color kPanel{1, 1, 1, 1};
const Color kInk{0.15f, 0.15f, 0.18f, 1};
const Color kAccept{0.25f, 0.5f, 0.9f, 1};
const Color kDeclineBack{0.8f, 0.8f, 0.82f, 1};
const Color kLight{1, 1, 1, 1};

// The form's question, a line each as drawn.
constexpr const char* kQuestion[] = {"This game shows ads.", "May we use your data",
                                     "to personalise them?"};
constexpr const char* kHeading = "Your privacy";
constexpr const char* kConsent = "Consent";
constexpr const char* kDecline = "Do not consent";

Rect FormArea(Vec2 screen) {
  float dp = PixelsPerDp(screen);
  Vec2 size{320 * dp, 260 * dp};
  return {(screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y};
}

}  // namespace

SimulatedConsent::SimulatedConsent(std::string storeFile, double infoSeconds)
    : storeFile_(std::move(storeFile)), infoSeconds_(infoSeconds) {
  std::ifstream file(storeFile_);
  if (!file) return;
  // The last argument turns parse exceptions off: broken text gives a discarded value, which is
  // not an object and so fails the test below.
  nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
  // A damaged file is no answer: the player is asked again.
  if (stored.is_object() && stored.value("answered", false)) {
    // A stored refusal sets false, which still counts as an answer; only an empty personalised_
    // brings the form up.
    personalised_ = stored.value("personalised", false);
  }
}

// Measured up from the bottom of the 260 dp form: this button spans 144 to 188 dp from the top and
// the decline button 196 to 240, with 8 dp between them and 20 below. Drawing, choices and pointer
// tests all use these two areas, so they stay in step.
Rect SimulatedConsent::ConsentButtonArea(Vec2 screen) {
  float dp = PixelsPerDp(screen);
  Rect form = FormArea(screen);
  return {form.x + 20 * dp, form.y + form.h - 116 * dp, form.w - 40 * dp, 44 * dp};
}

Rect SimulatedConsent::DeclineButtonArea(Vec2 screen) {
  float dp = PixelsPerDp(screen);
  Rect form = FormArea(screen);
  return {form.x + 20 * dp, form.y + form.h - 64 * dp, form.w - 40 * dp, 44 * dp};
}

void SimulatedConsent::RequestInfoUpdate(bool) {
  ConsentEvent event;
  event.kind = ConsentEvent::Kind::kInfoUpdated;
  event.error = infoError;
  // Asked for at 2.0 with a wait of 0.5 seconds, the update can be received once the clock reaches
  // 2.5.
  pending_.push_back({now_ + infoSeconds_, event});
}

void SimulatedConsent::LoadAndShowFormIfRequired() {
  if (personalised_) {
    // With an answer known the form is skipped, but the app still gets the dismissal it waits for.
    pending_.push_back({now_, {ConsentEvent::Kind::kFormDismissed, ""}});
    return;
  }
  formShown_ = true;
  pressed_ = 0;
}

void SimulatedConsent::Answer(bool consent) {
  if (!formShown_) return;
  formShown_ = false;
  personalised_ = consent;
  // Must follow the assignment above, since Save dereferences personalised_.
  Save();
  pending_.push_back({now_, {ConsentEvent::Kind::kFormDismissed, ""}});
}

void SimulatedConsent::Save() {
  nlohmann::json stored = {{"answered", true}, {"personalised", *personalised_}};
  std::string failure = ReplaceFile(storeFile_, stored.dump() + "\n");
  // ReplaceFile gives an empty text on success. A failure is reported and not thrown, so Answer
  // goes on to queue the dismissal.
  if (failure.empty()) return;
  problem_ = "consent: the answer could not be kept in " + storeFile_ + " (" + failure +
             "); it holds for this run, and the form is shown again on the next";
  std::cerr << "morris: " << problem_ << "\n";
}

std::optional<ConsentEvent> SimulatedConsent::Receive() {
  // Only the front is looked at, so events leave in the order they were queued: a dismissal due
  // now waits behind an update asked for earlier that is still under way.
  if (pending_.empty() || pending_.front().due > now_) return std::nullopt;
  ConsentEvent event = pending_.front().event;
  pending_.pop_front();
  return event;
}

void SimulatedConsent::Advance(double seconds) { now_ += seconds; }

std::optional<double> SimulatedConsent::NextDue() const {
  if (pending_.empty()) return std::nullopt;
  // Advance leaves due events in the queue, so the front may lie in the past: due at 2.5 with the
  // clock at 3.0 gives 0, not -0.5.
  return std::max(0.0, pending_.front().due - now_);
}

void SimulatedConsent::AppendDrawCommands(Vec2 screen, std::vector<DrawCommand>& out) const {
  if (!formShown_) return;
  float dp = PixelsPerDp(screen);
  AddBox(out, {0, 0, screen.x, screen.y}, kShade);
  Rect form = FormArea(screen);
  AddBox(out, form, kPanel);
  float x = form.x + 20 * dp, w = form.w - 40 * dp;
  AddLine(out, {x, form.y + 16 * dp, w, 28 * dp}, kHeading, 20 * dp, kInk, true);
  float y = form.y + 52 * dp;
  for (const char* line : kQuestion) {
    AddLine(out, {x, y, w, 22 * dp}, line, 15 * dp, kInk);
    y += 24 * dp;
  }
  Rect accept = ConsentButtonArea(screen), decline = DeclineButtonArea(screen);
  AddButton(out, accept, kAccept);
  AddLine(out, accept, kConsent, 17 * dp, kLight, true);
  AddButton(out, decline, kDeclineBack);
  AddLine(out, decline, kDecline, 17 * dp, kInk, true);
}

std::vector<OverlayChoice> SimulatedConsent::Choices(Vec2 screen) const {
  if (!formShown_) return {};
  return {{kConsent, ConsentButtonArea(screen)}, {kDecline, DeclineButtonArea(screen)}};
}

std::string SimulatedConsent::Description() const {
  if (!formShown_) return {};
  std::string said = std::string(kHeading) + ".";
  // Joining with spaces makes a sentence split over two drawn lines read as one: "May we use your
  // data to personalise them?"
  for (const char* line : kQuestion) said += std::string(" ") + line;
  return said;
}

bool SimulatedConsent::TakePointer(Pointer kind, Vec2 pixel, Vec2 screen) {
  if (!formShown_) return false;
  int on = ConsentButtonArea(screen).Contains(pixel)   ? 1
           : DeclineButtonArea(screen).Contains(pixel) ? -1
                                                       : 0;
  if (kind == Pointer::kDown) pressed_ = on;
  if (kind == Pointer::kUp) {
    // Press and release must be on the same button: down on consent (1) and up on decline (-1)
    // answers nothing. Without the test for 0, a tap beside both buttons would count as a refusal.
    if (on != 0 && on == pressed_) Answer(on == 1);
    pressed_ = 0;
  }
  return true;
}

}  // namespace platform::sdl
