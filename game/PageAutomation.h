#pragma once
// What the web page may ask of the running game, for automation in a real browser: where a
// finger goes to press a button or a board point, and the game's state. Natively there is no
// page and nothing is offered (NoPage.cpp); the web build answers (PageAutomation.cpp).
namespace platform {
class App;
}

namespace game {

void OfferToPage(platform::App& app);

}  // namespace game
