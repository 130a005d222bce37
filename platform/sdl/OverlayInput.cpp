/*
 * Offers an action to the overlays from the last in the list to the first and stops at the first
 * that takes it. Pointer and back actions are put to the overlay itself; typing and keys are taken
 * just because it covers the screen.
 */
#include "platform/sdl/OverlayInput.h"

namespace platform::sdl {

namespace {

bool Taken(ScreenOverlay& overlay, const InputAction& action, Vec2 screen) {
  using Kind = InputAction::Kind;
  using Pointer = ScreenOverlay::Pointer;
  switch (action.kind) {
    case Kind::kDown:
      return overlay.TakePointer(Pointer::kDown, action.pixel, screen);
    case Kind::kMove:
      return overlay.TakePointer(Pointer::kMove, action.pixel, screen);
    case Kind::kUp:
      return overlay.TakePointer(Pointer::kUp, action.pixel, screen);
    case Kind::kBack:
      return overlay.TakeBack();
    case Kind::kCancel:
    case Kind::kText:
    case Kind::kBackspace:
    case Kind::kFocus:
    case Kind::kActivate:
      // Swallowed, not acted on, so nothing beneath a covering view receives typing or keys.
      return overlay.Covering();
    case Kind::kQuit:
      return false;  // closing the window always works
  }
  return false;
}

}  // namespace

bool TakenByOverlays(const std::vector<ScreenOverlay*>& overlays, const InputAction& action,
                     Vec2 screen) {
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
    if (Taken(**it, action, screen)) return true;
  }
  return false;
}

}  // namespace platform::sdl
