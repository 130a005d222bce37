#include "automation/Selfplay.h"

#include "GameBehaviours.h"
#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Rules/BoardText.h"
#include "Rules/Legality.h"
#include "automation/RuleCheck.h"
#include "platform/App.h"
#include "platform/SeededRandom.h"
#include "platform/headless/HeadlessDevice.h"

namespace automation {

namespace {

using morris::PlaySceneManager;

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

std::string LastToken(const std::string& record) {
  std::size_t comma = record.rfind(',');
  return comma == std::string::npos ? record : record.substr(comma + 1);
}

class PlayedGame {
 public:
  // The play screen has just opened; it stays open for the whole game.
  PlayedGame(platform::headless::HeadlessDevice& device, platform::SeededRandom& player)
      : device_(device),
        player_(player),
        screen_(*device.app().Find("SceneManager")->Get<PlaySceneManager>()) {}

  // True when the human is to act and nothing is pending on the screen.
  bool HumanToAct() {
    PlaySceneManager& s = Screen();
    return s.game.meTurn && !s.playPanelImg->touchTarget &&
           !device_.app().scheduler().IsRunning(s, "ProcessAi");
  }

  // One random legal action of the human by touch; false when it has none.
  bool HumanActs() {
    PlaySceneManager& s = Screen();
    std::vector<std::pair<int, int>> actions = HumanActions(s);
    if (actions.empty()) return false;
    auto [from, to] = actions[player_.Range(0, int(actions.size()))];
    if (to < 0) {
      device_.Tap(Pixel(s, from));
    } else {
      device_.Drag(Pixel(s, from), Pixel(s, to));
    }
    device_.app().Step(kSlideSeconds);
    return true;
  }

  PlaySceneManager& Screen() { return screen_; }
  int Tokens() { return tokens_.Count(screen_.game.sRecord); }

 private:
  platform::Vec2 Pixel(PlaySceneManager& s, int point) {
    return device_.ScreenPointOfWorld(s.PointPosition(point));
  }

  // Taps as (point, -1), drags as (from, to).
  // At most one of the three kinds is legal at a time.
  static std::vector<std::pair<int, int>> HumanActions(const PlaySceneManager& s) {
    const morris::SideRules human = s.game.MeRules();
    const morris::Board& board = s.game.board;
    std::vector<std::pair<int, int>> actions;
    for (int k : morris::LegalRemovals(board, human)) actions.emplace_back(k, -1);
    for (int k : morris::LegalPlacements(board, human)) actions.emplace_back(k, -1);
    for (int from : morris::MovableStones(board, human)) {
      for (int to : morris::LegalTargets(board, human, from)) actions.emplace_back(from, to);
    }
    return actions;
  }

  platform::headless::HeadlessDevice& device_;
  platform::SeededRandom& player_;
  PlaySceneManager& screen_;
  TokenCounter tokens_;
};

}  // namespace

SelfplayReport RunSelfplay(const std::string& sceneDirectory, std::uint64_t seed, int games,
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
    std::string fault;
    while (fault.empty()) {
      PlaySceneManager& s = game.Screen();
      if (s.resultPanel->activeSelf) {
        bool humanWon =
            device.app().Find("Canvas3/ResultPanel/ResultText")->text->content == "You Win!";
        (humanWon ? report.humanWins : report.computerWins) += 1;
        break;
      }
      const int before = game.Tokens();
      if (before >= actionCap) {
        ++report.unfinished;
        break;
      }
      if (game.HumanToAct()) {
        if (!game.HumanActs()) {
          ++report.unfinished;  // a human without a legal action: the rules have no end here
          break;
        }
        if (game.Tokens() == before) fault = "a touch did not act";
        continue;
      }
      std::string board = morris::BoardText(s);
      const morris::Game& g = s.game;
      SideRules computer{g.opponentBlockColor, g.opponentStep, g.opponentRemoveStep,
                         g.opponentBlockCount};
      device.StepPastQuietFrames(kIdleFrame);
      if (game.Tokens() > before) {
        std::string token = LastToken(s.game.sRecord);
        fault = token.rfind("o-", 0) == 0 ? CheckAction(board, computer, token.substr(2))
                                          : "the human acted out of turn";
      }
    }
    PlaySceneManager& s = game.Screen();
    report.actions += game.Tokens();
    report.records.push_back(s.game.sRecord);
    if (!fault.empty()) {
      report.faults.push_back("game " + std::to_string(g) + ": " + fault + " in " + s.game.sRecord);
    }
    ++report.games;
  }
  return report;
}

}  // namespace automation
