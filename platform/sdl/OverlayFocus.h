#pragma once
// Keys and a screen reader on the simulated services' full-screen views. While one covers the
// screen its choices are what the arrows move over, and Enter or Space taps the focused one
// through the view's own pointer path (a press and a release at its centre), as a finger would.
// A press of the pointer ends the focus, so the ring shows for keys only.
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/ScreenOverlay.h"

namespace platform::sdl {

class OverlayFocus {
 public:
  // `overlays` bottom to top; they are looked at as they are at each question.
  explicit OverlayFocus(const std::vector<ScreenOverlay*>& overlays) : overlays_(overlays) {}

  // The topmost view that covers the screen and offers choices, or null.
  ScreenOverlay* Cover(Vec2 screen) const;
  // True when the action was a key (an arrow, Enter or Space) for a covering view. The first
  // key shows the focus on the view's first choice before it moves or taps anything.
  bool TakeKey(const InputAction& action, Vec2 screen);
  // A screen reader's activation of the cover's choice named `label`: the focus goes there and
  // taps it. Nothing while no view covers or it offers no such choice.
  void Tap(const std::string& label, Vec2 screen);
  // The focus on the cover's choice named `label`, without a tap.
  void Focus(const std::string& label, Vec2 screen);
  std::optional<OverlayChoice> Focused(Vec2 screen) const;
  void AppendFocusMark(Vec2 screen, std::vector<DrawCommand>& commands) const;

 private:
  void Press(ScreenOverlay& cover, const OverlayChoice& choice, Vec2 screen);

  const std::vector<ScreenOverlay*>& overlays_;
  // By name: a view's choices are remade at every question.
  std::optional<std::string> focused_;
};

}  // namespace platform::sdl
