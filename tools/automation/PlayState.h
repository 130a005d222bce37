#pragma once
// The state of a running game as one JSON object, for tools and tests.
#include <nlohmann/json.hpp>

namespace platform {
class App;
}

namespace morris {
class PlaySceneManager;
}

namespace automation {

// The play screen's controller when the play screen is open, else null.
morris::PlaySceneManager* OpenPlayScreen(platform::App& app);

// board, turn, both sides, record, instruction, result, panels, toast, the advertisements shown,
// prefs and the stored records; the play fields are null when the play screen is not open.
nlohmann::json DescribeGame(platform::App& app);

}  // namespace automation
