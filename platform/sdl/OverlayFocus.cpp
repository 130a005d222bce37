/*
 * Holds the focus as a choice's name and looks it up afresh in the topmost covering view's choices
 * at each question. Keys move or press it through TakeKey, Tap and Focus set it by label, and
 * Focused and AppendFocusMark read it for drawing. A name the present view does not offer counts
 * as no focus: no ring is drawn, and the next key starts at the first choice.
 */
#include "platform/sdl/OverlayFocus.h"

#include <algorithm>

#include "platform/KeyFocus.h"

namespace platform::sdl {

namespace {

// The result points into `choices`, so that list must outlive it. Of two equal labels the first
// wins.
const OverlayChoice* Named(const std::vector<OverlayChoice>& choices,
                           const std::optional<std::string>& name) {
  if (!name) return nullptr;
  auto it = std::find_if(choices.begin(), choices.end(),
                         [&](const OverlayChoice& c) { return c.label == *name; });
  return it == choices.end() ? nullptr : &*it;
}

}  // namespace

ScreenOverlay* OverlayFocus::Cover(Vec2 screen) const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    // A covering view without choices is passed over, so one below it may get the keys.
    if ((*it)->Covering() && !(*it)->Choices(screen).empty()) return *it;
  }
  return nullptr;
}

bool OverlayFocus::TakeKey(const InputAction& action, Vec2 screen) {
  using Kind = InputAction::Kind;
  // The press itself is not taken: it ends the focus and returns false below.
  if (action.kind == Kind::kDown) focused_.reset();
  if (action.kind != Kind::kFocus && action.kind != Kind::kActivate) return false;
  ScreenOverlay* cover = Cover(screen);
  if (!cover) return false;
  std::vector<OverlayChoice> choices = cover->Choices(screen);
  const OverlayChoice* current = Named(choices, focused_);
  if (!current) {
    // front() relies on Cover having returned only a view with choices.
    focused_ = choices.front().label;
  } else if (action.kind == Kind::kActivate) {
    Press(*cover, *current, screen);
  } else {
    std::vector<Vec2> places;
    for (const OverlayChoice& c : choices) places.push_back(c.Centre());
    if (auto next = NextInDirection(current->Centre(), action.direction, places)) {
      focused_ = choices[*next].label;
    }
  }
  // Taken even when nothing lies in that direction.
  return true;
}

void OverlayFocus::Tap(const std::string& label, Vec2 screen) {
  ScreenOverlay* cover = Cover(screen);
  if (!cover) return;
  std::vector<OverlayChoice> choices = cover->Choices(screen);
  if (const OverlayChoice* choice = Named(choices, label)) {
    // Set before the press, since Press clears it again when the view closes.
    focused_ = label;
    Press(*cover, *choice, screen);
  }
}

void OverlayFocus::Focus(const std::string& label, Vec2 screen) {
  ScreenOverlay* cover = Cover(screen);
  if (cover && Named(cover->Choices(screen), label)) focused_ = label;
}

std::optional<OverlayChoice> OverlayFocus::Focused(Vec2 screen) const {
  ScreenOverlay* cover = Cover(screen);
  if (!cover) return std::nullopt;
  std::vector<OverlayChoice> choices = cover->Choices(screen);
  const OverlayChoice* found = Named(choices, focused_);
  return found ? std::optional<OverlayChoice>(*found) : std::nullopt;
}

void OverlayFocus::AppendFocusMark(Vec2 screen, std::vector<DrawCommand>& commands) const {
  if (std::optional<OverlayChoice> focused = Focused(screen)) {
    AddFocusMark(focused->area, screen.y, commands);
  }
}

void OverlayFocus::Press(ScreenOverlay& cover, const OverlayChoice& choice, Vec2 screen) {
  Vec2 at = choice.Centre();
  cover.TakePointer(ScreenOverlay::Pointer::kDown, at, screen);
  cover.TakePointer(ScreenOverlay::Pointer::kUp, at, screen);
  // A view that went away takes its focus along: the next view starts from its first key.
  if (!cover.Covering()) focused_.reset();
}

}  // namespace platform::sdl
