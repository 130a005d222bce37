// The page asks after each shown frame (or less often) and builds its elements from the answer;
// a tap on one comes back as its number in the last answer.
#include "PageAccess.h"

#include <SDL.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/KeyFocus.h"

namespace game {

namespace {

platform::App* offered = nullptr;
std::vector<const platform::Node*> answered;
std::size_t announced = 0;
std::string answer;

}  // namespace

void OfferToScreenReader(platform::App& app) {
  offered = &app;
  announced = app.announcedCount();
}

}  // namespace game

// The targets in tree order, each with its name, its area in pixels of the game's output and
// whether it stands on the board; and the lines said since the last question.
extern "C" const char* morris_access() {
  using game::offered;
  nlohmann::json state = nullptr;
  if (offered) {
    game::answered.clear();
    nlohmann::json targets = nlohmann::json::array();
    std::optional<platform::FocusTarget> focused = offered->KeyFocused();
    for (const platform::FocusTarget& t : platform::FocusTargets(*offered)) {
      targets.push_back({{"label", t.label},
                         {"board", t.inWorld},
                         {"focused", focused && focused->node == t.node},
                         {"area", {t.area.x, t.area.y, t.area.w, t.area.h}}});
      game::answered.push_back(t.node);
    }
    state = {{"screen", offered->screenName()},
             {"targets", targets},
             {"said", offered->AnnouncedSince(game::announced)}};
    game::announced = offered->announcedCount();
  }
  game::answer = state.dump();
  return game::answer.c_str();
}

// A tap on target `index` of the last answer, as Enter on it would make; nothing when it is no
// longer within reach.
extern "C" void morris_access_tap(int index) {
  if (!game::offered || index < 0 || std::size_t(index) >= game::answered.size()) return;
  game::offered->ActivateTarget(game::answered[std::size_t(index)]);
  // The loop waits for the window's events when idle: one of its own, which nothing takes, has
  // it take the tap.
  static const Uint32 kWake = SDL_RegisterEvents(1);
  SDL_Event wake{};
  wake.type = kWake;
  SDL_PushEvent(&wake);
}
