#pragma once
// The record screen as one JSON object, read from what it shows, for tools and tests.
#include <nlohmann/json.hpp>

namespace platform {
class App;
}

namespace automation {

// list (the list is shown), board (24 characters, '.' or the colour shown on each point),
// marker (the point under the last-move marker, null when it is off the board or between
// points), toAct ("me" or "opponent", where the turn sign stands), me and opponent (label,
// colour and stones-left text, null when hidden), applied and actions (tokens on the board and
// in the replay). Everything but the scene is null when the record screen is not open.
nlohmann::json DescribeReplay(platform::App& app);

}  // namespace automation
