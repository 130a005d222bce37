#pragma once
// What the web page's screen-reader layer reads of the running game and how it taps: the
// targets a tap could reach with their names and places, and the lines to announce. Natively
// there is no page (NoPage.cpp); the web build answers (PageAccess.cpp).
namespace platform {
class App;
}

namespace game {

void OfferToScreenReader(platform::App& app);

}  // namespace game
