#pragma once
// Plays a parsed script into a running game, one input event per frame, the same way on the
// headless backend and in the window. Faults a finger could not produce (a node that does not
// exist, a point off the screen, typing with no field focused) throw ScriptError naming the
// line.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/Script.h"
#include "platform/KeyFocus.h"
#include "platform/Math.h"

namespace platform {
class App;
}

namespace morris {
class PlaySceneManager;
}

namespace automation {

// The arrow a `key` line presses; none for its other keys.
std::optional<platform::FocusDirection> ArrowOf(const Command& command);

class ScriptRunner {
 public:
  // Saves the window for a `screenshot PATH` line; a picture that cannot be saved is a
  // ScriptError naming the command's line.
  using Screenshot = std::function<void(const Command& command)>;
  // Does what an `ad` or `consent` line asks of the window's simulated services; false while
  // there is nothing to close or answer. An arrow or Enter of a `key` line is offered here
  // first, as a real key meets a service's full-screen view first; false when none took it.
  using ServiceAction = std::function<bool(const Command& command)>;
  // Seconds on the clock that `until` and the service lines give up by. Without one it is the
  // game's clock, right where everything waited for runs in this process; a window waiting on
  // another process (a second window, the room server) gives the slower of its own clock and
  // real time, so its patience does not depend on how fast its own frames go.
  using PatienceClock = std::function<double()>;
  explicit ScriptRunner(std::vector<Command> commands, Screenshot screenshot = {},
                        ServiceAction services = {}, PatienceClock patience = {});

  // Feeds what comes before the next frame; false once the script is over.
  bool BeforeFrame(platform::App& app);

 private:
  using Action = std::function<bool(platform::App&)>;  // true when done
  void Expand(const Command& command, platform::App& app);
  void ExpandCall(const Command& command, platform::App& app);
  static std::string CallFault(const Command& command, const morris::PlaySceneManager& screen);
  void ExpandDrag(const Command& command, platform::App& app);
  void ExpandRelease(const Command& command);
  void ExpandKey(const Command& command);
  void ExpandClick(const Command& command, platform::App& app);
  void ExpandUntil(const Command& command, platform::App& app);
  void ExpandService(const Command& command, platform::App& app);
  static bool Holds(const Command& command, platform::App& app);
  double Now(const platform::App& app) const;
  void QueueTap(platform::Vec2 pixel);
  platform::Vec2 OnScreen(const Command& command, platform::App& app, platform::Vec3 world) const;
  morris::PlaySceneManager& PlayScreen(const Command& command, platform::App& app) const;

  std::vector<Command> commands_;
  std::size_t next_ = 0;
  std::deque<Action> actions_;
  Screenshot screenshot_;
  ServiceAction services_;
  PatienceClock patience_;
  std::optional<platform::Vec2> held_;  // where a held drag keeps its finger
};

}  // namespace automation
