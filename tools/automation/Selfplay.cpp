/*
 * Plays whole games in memory and counts how they end. On a turn, one side's action is chosen and
 * `Take` replaces the current game with the one that results; a computer action is then checked
 * against the game as it stood before. A finished game gives its end and its record, and `Tally`
 * adds both to the report. The two random sources run on from game to game, so a game depends on
 * the draws of those played before it.
 */
#include "automation/Selfplay.h"

#include "Computer/Computer.h"
#include "Rules/BoardText.h"
#include "automation/RuleCheck.h"
#include "platform/SeededRandom.h"

namespace automation {

namespace {

using morris::Action;
using morris::Game;
using Kind = SelfplayEnd::Kind;

// One game as a value: the computer draws from the device's random source, as on the screen.
class ValueGame {
 public:
  ValueGame(platform::Random& device, platform::Random& player)
      : device_(device), player_(player), computer_(game_, device_) {
    // The play screen's draw of who begins: the side that begins plays blue.
    const bool humanBegins = device_.Range(1, 3) == 1;
    // `Range` leaves out its upper end, so the draw above is 1 or 2, an even chance for each side.
    game_.SetBlockColor(humanBegins ? 1 : 2);
    game_.GiveTurn(humanBegins);
  }

  SelfplayEnd Play(int actionCap) {
    for (int actions = 0; actions < actionCap; ++actions) {
      if (game_.gameEnded) return {humanWon_ ? Kind::kHumanWon : Kind::kComputerWon, ""};
      std::optional<SelfplayEnd> end = game_.meTurn ? HumanActs() : ComputerActs();
      if (end) return *end;
    }
    // The loop looks for an end only before an action, so a game ended by the last allowed action
    // is caught here and not counted as unfinished.
    return {
        game_.gameEnded ? (humanWon_ ? Kind::kHumanWon : Kind::kComputerWon) : Kind::kUnfinished,
        ""};
  }

  const std::string& Record() const { return game_.sRecord; }

 private:
  std::optional<SelfplayEnd> HumanActs() {
    std::vector<Action> actions = morris::LegalActions(game_);
    // A player without a legal action: the rules have no end here.
    if (actions.empty()) return SelfplayEnd{Kind::kUnfinished, ""};
    if (!Take(actions[std::size_t(player_.Range(0, int(actions.size())))])) {
      return SelfplayEnd{Kind::kUnfinished, "a legal action of the player was refused"};
    }
    return std::nullopt;
  }

  std::optional<SelfplayEnd> ComputerActs() {
    morris::Computer::Choice choice = computer_.Choose();
    if (choice.kind == morris::Computer::Choice::Kind::kNone) {
      return SelfplayEnd{Kind::kUnfinished, "the computer had nothing to do on its turn"};
    }
    std::optional<Action> action = computer_.Draw(choice);
    // Down to three stones that cannot step before hopping began: the player wins.
    if (!action) return SelfplayEnd{Kind::kHumanWon, ""};
    // `Take` overwrites `game_`, but the check needs the board, steps and stone count from before
    // the action, so they are copied first.
    const Game before = game_;
    if (!Take(*action)) return SelfplayEnd{Kind::kUnfinished, "the computer's action was refused"};
    std::string fault = CheckComputerAction(before, game_.sRecord);
    if (!fault.empty()) return SelfplayEnd{Kind::kUnfinished, fault};
    return std::nullopt;
  }

  // No events means the action was refused, and `game_` stays as it was. The winner is taken from
  // the end event, as `Play` needs `humanWon_` once `gameEnded` is set.
  bool Take(const Action& action) {
    morris::AppliedAction next = morris::Apply(game_, action);
    if (next.events.empty()) return false;
    for (const morris::GameEvent& event : next.events) {
      if (event.kind == morris::GameEvent::Kind::kGameEnded) humanWon_ = event.me;
    }
    game_ = std::move(next.game);
    return true;
  }

  platform::Random& device_;
  platform::Random& player_;
  Game game_;
  // Reads game_ anew at every choice; made once, as its tables are the same for every turn.
  morris::Computer computer_;
  bool humanWon_ = false;
};

}  // namespace

std::string CheckComputerAction(const Game& before, const std::string& record) {
  // Only the last token counts: a record ending in ",o-X" is checked as "X", and one without a
  // comma is a single token.
  std::size_t comma = record.rfind(',');
  const std::string token = comma == std::string::npos ? record : record.substr(comma + 1);
  if (token.rfind("o-", 0) != 0) return "the player acted out of turn";
  SideRules computer{before.opponentBlockColor, before.opponentStep, before.opponentRemoveStep,
                     before.opponentBlockCount};
  return CheckAction(morris::BoardText(before.board), computer, token.substr(2));
}

void Tally(SelfplayReport& report, const SelfplayEnd& end, const std::string& record) {
  // A faulty game adds to neither the wins nor the unfinished, but still to the games, actions and
  // records. Its number is read before the increment, so the first game is 0.
  if (!end.fault.empty()) {
    report.faults.push_back("game " + std::to_string(report.games) + ": " + end.fault + " in " +
                            record);
  } else if (end.kind == Kind::kHumanWon) {
    ++report.humanWins;
  } else if (end.kind == Kind::kComputerWon) {
    ++report.computerWins;
  } else {
    ++report.unfinished;
  }
  // Commas separate the tokens, so two commas mean three actions; an empty record must be left out
  // or it would count as one.
  if (!record.empty()) report.actions += std::count(record.begin(), record.end(), ',') + 1;
  report.records.push_back(record);
  ++report.games;
}

SelfplayReport RunSelfplay(std::uint64_t seed, int games, int actionCap) {
  platform::SeededRandom device(seed);
  // The player gets a stream of its own, so its picks do not shift the computer's draws.
  // `RunTouchSelfplay` derives the same seed, and the two must stay alike to give the same
  // records.
  platform::SeededRandom player(seed * 7919 + 1);
  SelfplayReport report;
  for (int g = 0; g < games; ++g) {
    ValueGame game(device, player);
    SelfplayEnd end = game.Play(actionCap);
    Tally(report, end, game.Record());
  }
  return report;
}

}  // namespace automation
