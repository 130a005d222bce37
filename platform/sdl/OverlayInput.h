#pragma once
// Input goes to the simulated services' views before the app, topmost first: a view that shows
// takes what concerns it, a full-screen one takes everything but closing the window.
#include <vector>

#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/ScreenOverlay.h"

namespace platform::sdl {

// True when one of `overlays` (bottom to top) took the action, so the app must not see it.
bool TakenByOverlays(const std::vector<ScreenOverlay*>& overlays, const InputAction& action,
                     Vec2 screen);

}  // namespace platform::sdl
