/*
 * Both offers ignore what they are handed, so callers need no condition.
 */
#include "PageAccess.h"
#include "PageAutomation.h"

namespace game {

void OfferToPage(platform::App&) {}

void OfferToScreenReader(platform::App&, platform::sdl::OverlayFocus&) {}

}  // namespace game
