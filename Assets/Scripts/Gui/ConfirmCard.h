#pragma once
// The leave and quit confirmations' card: a plate above and one below the centre advertisement,
// or, when there is no advertisement to show, one plate closed up around the question and its
// buttons, so the card never has a hole the screen shows through.
namespace platform {
class App;
class Node;
}  // namespace platform

namespace morris {

class AdManager;

// Opens the confirmation panel (its card fitted to the centre advertisement, the banners that go
// with an open panel, a fade) or, when it is open, closes it.
void ToggleConfirmCard(platform::App& app, platform::Node& panel, AdManager& ads);

}  // namespace morris
