#pragma once
// The leave and quit confirmations' card: a plate above and one below the centre advertisement,
// or, when there is no advertisement to show, one plate closed up around the question and its
// buttons, so the card never has a hole the screen shows through.
namespace platform {
class App;
class Node;
}  // namespace platform

namespace morris {

void FitConfirmCard(const platform::App& app, platform::Node& card, bool centreAdvertisement);

}  // namespace morris
