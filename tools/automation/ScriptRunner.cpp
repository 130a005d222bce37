/*
 * Plays commands by turning each into a queue of small actions, of which BeforeFrame runs one per
 * call. A command is expanded when the queue has run empty, so its checks and screen positions
 * come from the game as the earlier commands left it. Input becomes pointer and key calls on the
 * App, while waiting lines queue an action that stays at the front until its condition holds or
 * its patience runs out. Faults are thrown from BeforeFrame, either during expansion or from a
 * waiting action.
 */
#include "automation/ScriptRunner.h"

#include <map>

#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "automation/PlayState.h"
#include "platform/App.h"

namespace automation {

namespace {
constexpr int kDragSteps = 8;
// Frame times added up in floating point can end a hair below the target; without this slack a
// wait could last one frame too long.
constexpr double kTimeTolerance = 1e-6;
constexpr double kUntilSeconds = 60;

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Command> commands, Screenshot screenshot,
                           ServiceAction services, PatienceClock patience)
    : commands_(std::move(commands)),
      screenshot_(std::move(screenshot)),
      services_(std::move(services)),
      patience_(std::move(patience)) {}

double ScriptRunner::Now(const platform::App& app) const {
  return patience_ ? patience_() : app.time();
}

// An action that returns false stays at the front and is tried again before the next frame. The
// call that runs the last action still returns true, so that its frame is played, and the call
// after it returns false.
bool ScriptRunner::BeforeFrame(platform::App& app) {
  while (actions_.empty()) {
    if (next_ >= commands_.size()) return false;
    Expand(commands_[next_++], app);
  }
  if (actions_.front()(app)) actions_.pop_front();
  return true;
}

morris::PlaySceneManager& ScriptRunner::PlayScreen(const Command& command,
                                                   platform::App& app) const {
  morris::PlaySceneManager* screen = OpenPlayScreen(app);
  if (!screen)
    throw ScriptError(AtLine(command, command.verb + " needs the play screen to be open"));
  return *screen;
}

platform::Vec2 ScriptRunner::OnScreen(const Command& command, platform::App& app,
                                      platform::Vec3 world) const {
  platform::Vec2 pixel = app.view().WorldToScreen(world);
  const platform::View& v = app.view();
  // The right and bottom limits are exclusive: with a width of 800, x may be 0 up to just below
  // 800.
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= float(v.width) || pixel.y >= float(v.height)) {
    throw ScriptError(AtLine(command, "that position is outside the screen"));
  }
  return pixel;
}

// Press and release are separate actions, so a frame passes between them. The comma expression
// makes each action report that it is done.
void ScriptRunner::QueueTap(platform::Vec2 pixel) {
  actions_.push_back([pixel](platform::App& a) { return a.PointerDown(pixel), true; });
  actions_.push_back([pixel](platform::App& a) { return a.PointerUp(pixel), true; });
}

void ScriptRunner::Expand(const Command& command, platform::App& app) {
  if (command.verb == "call") {
    ExpandCall(command, app);
  } else if (command.verb == "wait") {
    // This measures the game's clock and not the patience clock: "wait 1.5" begun at 12.0 ends at
    // 13.5 on app.time().
    double until = app.time() + command.numbers[0];
    actions_.push_back([until](platform::App& a) { return a.time() + kTimeTolerance >= until; });
  } else if (command.verb == "tap") {
    morris::PlaySceneManager& screen = PlayScreen(command, app);
    QueueTap(OnScreen(command, app, screen.PointPosition(command.points[0])));
  } else if (command.verb == "drag") {
    ExpandDrag(command, app);
  } else if (command.verb == "release") {
    ExpandRelease(command);
  } else if (command.verb == "key") {
    ExpandKey(command);
  } else if (command.verb == "type") {
    // The focus is checked during expansion, so the line that gives a field the focus must come
    // earlier in the script.
    if (!app.FocusedField()) throw ScriptError(AtLine(command, "no input field is focused"));
    std::string text = command.words[0];
    actions_.push_back([text](platform::App& a) { return a.TypeText(text), true; });
  } else if (command.verb == "click") {
    ExpandClick(command, app);
  } else if (command.verb == "until") {
    ExpandUntil(command, app);
  } else if (command.verb == "ad" || command.verb == "consent") {
    ExpandService(command, app);
  } else if (command.verb == "screenshot") {
    if (!screenshot_) throw ScriptError(AtLine(command, "screenshot needs the game window"));
    // The action holds `this`, here as in the other waiting and key actions, so the runner must
    // stay at its address while actions are queued.
    actions_.push_back([this, command](platform::App&) { return screenshot_(command), true; });
  }
}

bool ScriptRunner::Holds(const Command& command, platform::App& app) {
  const auto& w = command.words;
  if (w[0] == "scene") return app.screenName() == w[1];
  if (w[0] == "turn") {
    morris::PlaySceneManager* play = OpenPlayScreen(app);
    // The player's turn, with a board that takes touches (not while the link is being brought
    // back).
    return play && play->game.meTurn && !play->game.gameEnded && !play->ActionPending() &&
           play->SideActingHere();
  }
  // The parser split the text at blanks, and it is joined again with single spaces. A node whose
  // text has two spaces in a row can therefore never match.
  std::string text = w[2];
  for (std::size_t i = 3; i < w.size(); ++i) text += " " + w[i];
  platform::Node* node = app.Find(w[1]);
  return node && node->text && node->text->content == text;
}

void ScriptRunner::ExpandUntil(const Command& command, platform::App& app) {
  double deadline = Now(app) + kUntilSeconds;
  std::string awaited;
  for (const std::string& word : command.words) awaited += " " + word;
  actions_.push_back([this, command, deadline, awaited](platform::App& a) {
    // The condition is tested before the deadline, so one that already holds costs a single call,
    // and one that comes true on a late frame still passes.
    if (Holds(command, a)) return true;
    if (Now(a) > deadline) {
      throw ScriptError(AtLine(command, "still waiting after 60 s for" + awaited));
    }
    return false;
  });
}

void ScriptRunner::ExpandService(const Command& command, platform::App& app) {
  if (!services_) throw ScriptError(AtLine(command, command.verb + " needs the game window"));
  // The view may come a few frames later (an advertisement shows when a game is left), so the
  // line waits for it as `until` does.
  double deadline = Now(app) + kUntilSeconds;
  actions_.push_back([this, command, deadline](platform::App& a) {
    // The service call both tries and acts: true means that it has closed or answered something,
    // so it must not be called again for this line.
    if (services_(command)) return true;
    if (Now(a) > deadline) throw ScriptError(AtLine(command, "nothing to act on after 60 s"));
    return false;
  });
}

// What a board operation called directly needs, or why it cannot run on this board: it acts
// for the side to act, as that side's player could.
std::string ScriptRunner::CallFault(const Command& command,
                                    const morris::PlaySceneManager& screen) {
  const std::string& operation = command.words[0];
  const auto& p = command.points;
  const morris::Game& game = screen.game;
  // This goes first because colour 0 also means an empty point; with an unset colour, the
  // comparisons with toAct below would take an empty point for a stone.
  if (game.meBlockColor == 0 || game.opponentBlockColor == 0) {
    return operation + " needs both sides' colours, and they are not set yet";
  }
  morris::byte toAct = game.meTurn ? game.meBlockColor : game.opponentBlockColor;
  auto at = [&](int k) { return game.board.ColorAt(k); };
  auto point = [](int k) { return "point " + std::to_string(k); };
  // These tests name the exact point at fault. IsLegal below would give just one general message
  // for the same mistakes.
  if (operation == "ClickBoard" && at(p[0]) != 0) return point(p[0]) + " is not empty";
  if (operation == "MoveBlock" && at(p[0]) != toAct) {
    return "there is no stone of the side to act on " + point(p[0]);
  }
  if (operation == "MoveBlock" && at(p[1]) != 0) return point(p[1]) + " is not empty";
  if (operation == "RemoveBlock" && (at(p[0]) == 0 || at(p[0]) == toAct)) {
    return "there is no stone of the other side on " + point(p[0]);
  }
  if (game.gameEnded) return operation + " needs a game in play, and this one is over";
  // Against the computer, the turn that is not `me` belongs to it, and a script must not play that
  // move.
  if (screen.Mode() == morris::kOffline1vsAI && !game.meTurn) {
    return operation + " would act for the computer";
  }
  platform::CallArgs args(p.begin(), p.end());
  // The rules have the last word on what the tests above don't look at, such as a removal with no
  // mill made or a step to a distant point.
  if (!morris::IsLegal(game, morris::ActionOf(operation, args))) {
    return operation + " is not what the rules let the side to act do now";
  }
  return "";
}

void ScriptRunner::ExpandCall(const Command& command, platform::App& app) {
  morris::PlaySceneManager& screen = PlayScreen(command, app);
  if (std::string fault = CallFault(command, screen); !fault.empty()) {
    throw ScriptError(AtLine(command, "call " + fault));
  }
  platform::CallArgs args(command.points.begin(), command.points.end());
  std::string operation = command.words[0];
  // BeforeFrame runs this action in the same call that expanded it, so the screen reference and
  // the verdict of CallFault still hold. Queuing something ahead of it would break that.
  actions_.push_back(
      [&screen, operation, args](platform::App&) { return screen.Call(operation, args), true; });
}

void ScriptRunner::ExpandDrag(const Command& command, platform::App& app) {
  morris::PlaySceneManager& screen = PlayScreen(command, app);
  int from = command.points[0];
  morris::BlockHandler* stone = screen.bdhList[from]->bh;
  if (!stone)
    throw ScriptError(AtLine(command, "there is no stone on point " + std::to_string(from)));
  platform::Vec3 start = stone->node().localPosition;
  // "by" offsets are in units of boardDistance from the stone's present position: with a
  // boardDistance of 2, "by 0.5 0" moves the end 1 to the right.
  platform::Vec3 end =
      command.points.size() == 2
          ? screen.PointPosition(command.points[1])
          : platform::Vec3{start.x + float(command.numbers[0]) * screen.boardDistance,
                           start.y + float(command.numbers[1]) * screen.boardDistance, start.z};
  // Both ends are checked before anything is queued, so a drag to a place off the screen fails
  // without leaving the finger down.
  platform::Vec2 a = OnScreen(command, app, start);
  platform::Vec2 b = OnScreen(command, app, end);
  actions_.push_back([a](platform::App& app_) { return app_.PointerDown(a), true; });
  for (int i = 1; i <= kDragSteps; ++i) {
    // t runs from 1/8 to 1, so the last move lands on the end itself: from x 100 to 180 the finger
    // passes 110, 120 and so on to 180.
    float t = float(i) / kDragSteps;
    platform::Vec2 p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    actions_.push_back([p](platform::App& app_) { return app_.PointerMove(p), true; });
  }
  if (command.held) {
    // The end is kept so that a later `release` lifts the finger exactly where it stopped. A
    // second held drag before that would replace it.
    held_ = b;
  } else {
    actions_.push_back([b](platform::App& app_) { return app_.PointerUp(b), true; });
  }
}

void ScriptRunner::ExpandRelease(const Command& command) {
  if (!held_) throw ScriptError(AtLine(command, "no finger is held down"));
  platform::Vec2 at = *held_;
  // Forgetting the place makes a second `release` without a new held drag a fault.
  held_.reset();
  actions_.push_back([at](platform::App& app) { return app.PointerUp(at), true; });
}

std::optional<platform::FocusDirection> ArrowOf(const Command& command) {
  using platform::FocusDirection;
  static const std::map<std::string, FocusDirection> kArrows = {{"right", FocusDirection::kRight},
                                                                {"up", FocusDirection::kUp},
                                                                {"left", FocusDirection::kLeft},
                                                                {"down", FocusDirection::kDown}};
  auto arrow = kArrows.find(command.words[0]);
  if (arrow == kArrows.end()) return std::nullopt;
  return arrow->second;
}

void ScriptRunner::ExpandKey(const Command& command) {
  const std::string& key = command.words[0];
  if (std::optional<platform::FocusDirection> arrow = ArrowOf(command)) {
    actions_.push_back([this, command, d = *arrow](platform::App& a) {
      // The services are asked first, and a key they take never reaches the game. Without services
      // the key goes straight to the focus.
      if (!services_ || !services_(command)) a.FocusKey(d);
      return true;
    });
  } else if (key == "enter") {
    actions_.push_back([this, command](platform::App& a) {
      if (!services_ || !services_(command)) a.ActivateKey();
      return true;
    });
  } else if (key == "backspace") {
    actions_.push_back([](platform::App& a) { return a.Backspace(), true; });
  } else {
    // The parser admits no other key names, so what is left here is "back".
    actions_.push_back([](platform::App& a) { return a.BackKey(), true; });
  }
}

void ScriptRunner::ExpandClick(const Command& command, platform::App& app) {
  const std::string& path = command.words[0];
  platform::Node* node = app.Find(path);
  if (!node) throw ScriptError(AtLine(command, "no node \"" + path + "\""));
  if (!node->button && !node->inputField)
    throw ScriptError(AtLine(command, "\"" + path + "\" is not a button or an input field"));
  // A node can be found while it or a parent is switched off, and a finger could not press it
  // then.
  if (!node->ActiveInHierarchy())
    throw ScriptError(AtLine(command, "\"" + path + "\" is not shown"));
  platform::Rect r = app.view().UiScreenRect(*node);
  // The tap goes to the middle of the node's rectangle, so x 100 with a width of 40 gives 120. It
  // is a real touch at that pixel, not a direct call to the button.
  QueueTap({r.x + r.w / 2, r.y + r.h / 2});
}

}  // namespace automation
