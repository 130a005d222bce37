// morris-cli ai: the computer's final candidates for one position, without the wait or the act.
#include <nlohmann/json.hpp>
#include <ostream>

#include "Commands.h"
#include "GameBehaviours.h"
#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "automation/InputText.h"
#include "automation/Position.h"
#include "platform/headless/HeadlessDevice.h"

namespace cli {

namespace {

// Parsing runs with exceptions off, so malformed text comes back as a discarded value. Turning
// that into a PositionError lets Main report it under "position:" with exit code 2, not as an
// unexpected failure with 1.
nlohmann::json ReadPosition(const std::string& source, std::istream& in) {
  auto doc = nlohmann::json::parse(automation::ReadInput(source, in, "position"), nullptr, false);
  if (doc.is_discarded()) throw automation::PositionError("the position is not valid JSON");
  return doc;
}

const char* KindName(morris::PlaySceneManager::AiChoice::Kind kind) {
  using Kind = morris::PlaySceneManager::AiChoice::Kind;
  switch (kind) {
    case Kind::kPlace:
      return "place";
    case Kind::kRemove:
      return "remove";
    case Kind::kMove:
      return "move";
    case Kind::kHop:
      return "hop";
    case Kind::kNone:
      break;
  }
  return "none";
}

}  // namespace

int RunAi(const CommandLine& line, Io& io) {
  automation::Position position =
      automation::ParsePosition(ReadPosition(line.String("position", "-"), io.in));
  // Set after parsing, so it overrides whichever side the input gave the move to.
  position.meTurn = false;  // the computer is the opponent side, and it is to act
  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(SceneDirectory(line), registry, 1);
  // The mode and the forced draw go in before Open, so both are in place while the scene starts;
  // the position can only be applied afterwards, to the screen found in the opened scene.
  morris::InformationManager::Of(device.app()).clickedSection = morris::kOffline1vsAI;
  device.random.Force({1});  // the human begins; the position then replaces the game
  device.Open("PlayScene");
  auto& screen = *device.app().Find("SceneManager")->Get<morris::PlaySceneManager>();
  automation::ApplyPosition(screen, position);
  std::vector<std::string> trace;
  // The screen gets a pointer to this local vector, so it has to be set before ChooseAiAction
  // runs.
  if (line.Has("trace")) screen.aiTrace = &trace;
  auto choice = screen.ChooseAiAction();
  nlohmann::ordered_json out = {{"kind", KindName(choice.kind)}};
  // Moves are printed when there are some, otherwise the points. The ordered JSON type keeps the
  // keys in the order they are added: kind, candidates, then trace if asked for.
  out["candidates"] = choice.moves.empty() ? nlohmann::ordered_json(choice.points)
                                           : nlohmann::ordered_json(choice.moves);
  if (line.Has("trace")) out["trace"] = trace;
  io.out << out.dump() << "\n";
  return 0;
}

}  // namespace cli
