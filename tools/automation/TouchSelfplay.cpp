#include "GameBehaviours.h"
#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "automation/Selfplay.h"
#include "platform/App.h"
#include "platform/SeededRandom.h"
#include "platform/headless/HeadlessDevice.h"

namespace automation {

namespace {

using morris::PlaySceneManager;
using Kind = SelfplayEnd::Kind;

// Coarse frames while nobody touches the screen: the waits are whole seconds.
constexpr float kIdleFrame = 0.1f;
constexpr float kSlideSeconds = 0.5f;

// The tokens of one game's record, which only grows: each count reads only what was added.
class TokenCounter {
 public:
  int Count(const std::string& record) {
    commas_ += int(std::count(record.begin() + long(scanned_), record.end(), ','));
    scanned_ = record.size();
    return record.empty() ? 0 : commas_ + 1;
  }

 private:
  std::size_t scanned_ = 0;
  int commas_ = 0;
};

class PlayedGame {
 public:
  // The play screen has just opened; it stays open for the whole game.
  PlayedGame(platform::headless::HeadlessDevice& device, platform::SeededRandom& player)
      : device_(device),
        player_(player),
        screen_(*device.app().Find("SceneManager")->Get<PlaySceneManager>()) {}

  SelfplayEnd Play(int actionCap) {
    while (true) {
      if (screen_.resultPanel->activeSelf) {
        bool humanWon =
            device_.app().Find("Canvas3/ResultPanel/ResultText")->text->content == "You Win!";
        return {humanWon ? Kind::kHumanWon : Kind::kComputerWon, ""};
      }
      const int before = Tokens();
      if (before >= actionCap) return {Kind::kUnfinished, ""};
      if (HumanToAct()) {
        // A human without a legal action: the rules have no end here.
        if (!HumanActs()) return {Kind::kUnfinished, ""};
        if (Tokens() == before) return {Kind::kUnfinished, "a touch did not act"};
        continue;
      }
      const morris::Game game = screen_.game;
      device_.StepPastQuietFrames(kIdleFrame);
      if (Tokens() > before) {
        std::string fault = CheckComputerAction(game, screen_.game.sRecord);
        if (!fault.empty()) return {Kind::kUnfinished, fault};
      }
    }
  }

  const std::string& Record() const { return screen_.game.sRecord; }

 private:
  // True when the human is to act and nothing is pending on the screen.
  bool HumanToAct() {
    return screen_.game.meTurn && !screen_.playPanelImg->touchTarget &&
           !device_.app().scheduler().IsRunning(screen_, "ProcessAi");
  }

  // One random legal action of the human by touch; false when it has none.
  bool HumanActs() {
    std::vector<morris::Action> actions = morris::LegalActions(screen_.game);
    if (actions.empty()) return false;
    const morris::Action& action = actions[std::size_t(player_.Range(0, int(actions.size())))];
    if (action.kind == morris::ActionKind::kMove) {
      device_.Drag(Pixel(action.point), Pixel(action.to));
    } else {
      device_.Tap(Pixel(action.point));
    }
    device_.app().Step(kSlideSeconds);
    return true;
  }

  int Tokens() { return tokens_.Count(screen_.game.sRecord); }

  platform::Vec2 Pixel(int point) {
    return device_.ScreenPointOfWorld(screen_.PointPosition(point));
  }

  platform::headless::HeadlessDevice& device_;
  platform::SeededRandom& player_;
  PlaySceneManager& screen_;
  TokenCounter tokens_;
};

}  // namespace

SelfplayReport RunTouchSelfplay(const std::string& sceneDirectory, std::uint64_t seed, int games,
                                int actionCap) {
  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  platform::headless::HeadlessDevice device(sceneDirectory, registry, seed);
  morris::InformationManager::Of(device.app()).clickedSection = morris::kOffline1vsAI;
  platform::SeededRandom player(seed * 7919 + 1);
  SelfplayReport report;
  for (int g = 0; g < games; ++g) {
    device.Open("PlayScene");
    PlayedGame game(device, player);
    SelfplayEnd end = game.Play(actionCap);
    Tally(report, end, game.Record());
  }
  return report;
}

}  // namespace automation
