// morris-cli ai: the computer's final candidates for one position, without the wait or the act.
#include <nlohmann/json.hpp>
#include <ostream>

#include "Commands.h"
#include "Computer/Computer.h"
#include "automation/InputText.h"
#include "automation/Position.h"
#include "platform/SeededRandom.h"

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

const char* KindName(morris::Computer::Choice::Kind kind) {
  using Kind = morris::Computer::Choice::Kind;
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
  position.meTurn = false;  // the computer is the opponent side, and it is to act
  const morris::Game game = automation::GameOf(position, {});
  platform::SeededRandom random(1);  // the choice draws nothing
  morris::Computer computer(game, random);
  std::vector<std::string> trace;
  if (line.Has("trace")) computer.aiTrace = &trace;
  auto choice = computer.Choose();
  nlohmann::ordered_json out = {{"kind", KindName(choice.kind)}};
  out["candidates"] = choice.moves.empty() ? nlohmann::ordered_json(choice.points)
                                           : nlohmann::ordered_json(choice.moves);
  if (line.Has("trace")) out["trace"] = trace;
  io.out << out.dump() << "\n";
  return 0;
}

}  // namespace cli
