// The page's questions arrive as exported C calls (linked with -sEXPORTED_FUNCTIONS) and are
// answered with JSON text that stays valid until the next question.
#include "PageAutomation.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "Play/PlaySceneManager.h"
#include "automation/PlayState.h"
#include "platform/App.h"
#include "platform/sdl/SimulatedConsent.h"

namespace game {

namespace {

platform::App* offered = nullptr;
std::string answer;

const char* Answer(const nlohmann::json& json) {
  answer = json.dump();
  return answer.c_str();
}

nlohmann::json Centre(platform::Rect r) { return {{"x", r.x + r.w / 2}, {"y", r.y + r.h / 2}}; }

// "point N": the board point N of the open play screen; "consent": the consent form's choice to
// consent; anything else: the path of a shown node, with its text.
nlohmann::json Locate(platform::App& app, const std::string& what) {
  if (what.rfind("point ", 0) == 0) {
    morris::PlaySceneManager* play = automation::OpenPlayScreen(app);
    int point = std::atoi(what.c_str() + 6);
    if (!play || point < 0 || point >= morris::kPointCount) return nullptr;
    platform::Vec2 pixel = app.view().WorldToScreen(play->PointPosition(point));
    return {{"x", pixel.x}, {"y", pixel.y}};
  }
  platform::Vec2 screen{float(app.view().width), float(app.view().height)};
  if (what == "consent") return Centre(platform::sdl::SimulatedConsent::ConsentButtonArea(screen));
  platform::Node* node = app.Find(what);
  if (!node || !node->ActiveInHierarchy()) return nullptr;
  nlohmann::json spot = Centre(app.view().UiScreenRect(*node));
  spot["text"] = node->text ? nlohmann::json(node->text->content) : nlohmann::json(nullptr);
  return spot;
}

}  // namespace

void OfferToPage(platform::App& app) { offered = &app; }

}  // namespace game

// The game's state as the tools describe it, with the screen's size in pixels and the name of
// the target the keys' focus is on.
extern "C" const char* morris_describe() {
  if (!game::offered) return game::Answer(nullptr);
  nlohmann::json state = automation::DescribeGame(*game::offered);
  state["pixels"] = {game::offered->view().width, game::offered->view().height};
  std::optional<platform::FocusTarget> focused = game::offered->KeyFocused();
  state["focus"] = focused ? nlohmann::json(focused->label) : nlohmann::json(nullptr);
  return game::Answer(state);
}

// Where to touch `what` in pixels of the game's output, or null when it is not on the screen.
extern "C" const char* morris_locate(const char* what) {
  if (!game::offered) return game::Answer(nullptr);
  return game::Answer(game::Locate(*game::offered, what));
}
