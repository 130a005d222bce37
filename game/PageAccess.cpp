// The page asks after each shown frame (or less often) and builds its elements from the answer;
// a tap on one, or the screen reader's focus moving to one, comes back as its number in the last
// answer.
#include "PageAccess.h"

#include <SDL.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/KeyFocus.h"
#include "platform/sdl/OverlayFocus.h"

namespace game {

namespace {

platform::App* offered = nullptr;
platform::sdl::OverlayFocus* services = nullptr;
// What the last answer's numbers stand for: the game's targets, or the covering view's choices.
std::vector<const platform::Node*> answered;
std::vector<std::string> answeredChoices;
bool answeredCover = false;
std::size_t announced = 0;
std::string described;  // what the covering view said of itself, once while it covers
std::string answer;

platform::Vec2 Screen() { return {float(offered->view().width), float(offered->view().height)}; }

nlohmann::json Area(platform::Rect r) { return {r.x, r.y, r.w, r.h}; }

nlohmann::json GameTargets() {
  answered.clear();
  nlohmann::json targets = nlohmann::json::array();
  std::optional<platform::FocusTarget> focused = offered->KeyFocused();
  for (const platform::FocusTarget& t : platform::FocusTargets(*offered)) {
    targets.push_back({{"label", t.label},
                       {"board", t.inWorld},
                       {"focused", focused && focused->node == t.node},
                       {"area", Area(t.area)}});
    answered.push_back(t.node);
  }
  return targets;
}

nlohmann::json CoverChoices(const platform::sdl::ScreenOverlay& cover) {
  answeredChoices.clear();
  nlohmann::json targets = nlohmann::json::array();
  std::optional<platform::sdl::OverlayChoice> focused = services->Focused(Screen());
  for (const platform::sdl::OverlayChoice& c : cover.Choices(Screen())) {
    answeredChoices.push_back(c.label);
    targets.push_back({{"label", c.label},
                       {"board", false},
                       {"focused", focused && focused->label == c.label},
                       {"area", Area(c.area)}});
  }
  return targets;
}

// Wakes the loop, which waits for the window's events when idle, with one of its own that
// nothing takes, so it takes what the page asked at once.
void WakeLoop() {
  static const Uint32 kWake = SDL_RegisterEvents(1);
  SDL_Event wake{};
  wake.type = kWake;
  SDL_PushEvent(&wake);
}

}  // namespace

void OfferToScreenReader(platform::App& app, platform::sdl::OverlayFocus& serviceFocus) {
  offered = &app;
  services = &serviceFocus;
  announced = app.announcedCount();
}

}  // namespace game

// The targets in tree order, each with its name, its area in pixels of the game's output and
// whether it stands on the board; and the lines said since the last question.
extern "C" const char* morris_access() {
  using game::offered;
  nlohmann::json state = nullptr;
  if (offered) {
    platform::sdl::ScreenOverlay* cover = game::services->Cover(game::Screen());
    game::answeredCover = cover != nullptr;
    nlohmann::json said = offered->AnnouncedSince(game::announced);
    game::announced = offered->announcedCount();
    std::string description = cover ? cover->Description() : "";
    if (description != game::described && !description.empty()) said.push_back(description);
    game::described = description;
    state = {{"screen", offered->screenName()},
             {"targets", cover ? game::CoverChoices(*cover) : game::GameTargets()},
             {"said", said}};
  }
  game::answer = state.dump();
  return game::answer.c_str();
}

namespace game {
namespace {
// Target `index` of the last answer, handed to `onChoice` (a covering view's choice) or to
// `onTarget` (the game's); nothing when it is no longer within reach.
template <typename OnChoice, typename OnTarget>
void WithAnswered(int index, OnChoice onChoice, OnTarget onTarget) {
  if (!offered || index < 0) return;
  auto at = std::size_t(index);
  if (answeredCover) {
    if (at < answeredChoices.size()) onChoice(answeredChoices[at]);
  } else if (at < answered.size()) {
    onTarget(answered[at]);
  }
  WakeLoop();
}
}  // namespace
}  // namespace game

// A tap on target `index` of the last answer, as Enter on it would make.
extern "C" void morris_access_tap(int index) {
  game::WithAnswered(
      index, [](const std::string& choice) { game::services->Tap(choice, game::Screen()); },
      [](const platform::Node* target) { game::offered->ActivateTarget(target); });
}

// The screen reader's focus went to target `index` of the last answer: the game's focus ring
// follows it there.
extern "C" void morris_access_focus(int index) {
  game::WithAnswered(
      index, [](const std::string& choice) { game::services->Focus(choice, game::Screen()); },
      [](const platform::Node* target) { game::offered->FocusOn(target); });
}
