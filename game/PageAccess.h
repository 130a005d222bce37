#pragma once
// What the web page's screen-reader layer reads of the running game and how it taps: the
// targets a tap could reach with their names and places (the choices of a service's view while
// it covers the game), and the lines to announce. Natively there is no page (NoPage.cpp); the
// web build answers (PageAccess.cpp).
namespace platform {
class App;
}

namespace platform::sdl {
class OverlayFocus;
}

namespace game {

void OfferToScreenReader(platform::App& app, platform::sdl::OverlayFocus& services);

}  // namespace game
