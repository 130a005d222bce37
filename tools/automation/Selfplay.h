#pragma once
// The computer against a player that picks uniformly among its legal actions. `RunSelfplay`
// plays the games as values (`Apply` and the computer, no screen); `RunTouchSelfplay` plays the
// same games through the real play screen on the headless clock, the player tapping and dragging
// like a finger. Both check every action of the computer against the rules independently of the
// computer's own code, and the same seed gives both the same records.
#include <cstdint>
#include <string>
#include <vector>

#include "Rules/Game.h"

namespace automation {

struct SelfplayReport {
  int games = 0;
  int humanWins = 0;
  int computerWins = 0;
  int unfinished = 0;
  long long actions = 0;
  std::vector<std::string> records;  // one per game, in order
  std::vector<std::string> faults;   // illegal or lost actions, with the game number
};

// How one game ended; `fault` is empty unless an action broke the rules or was lost.
struct SelfplayEnd {
  enum class Kind { kHumanWon, kComputerWon, kUnfinished };
  Kind kind = Kind::kUnfinished;
  std::string fault;
};

// Plays `games` games; a game still running after `actionCap` actions counts as unfinished
// (repetition can go on for ever).
SelfplayReport RunSelfplay(std::uint64_t seed, int games, int actionCap = 500);
SelfplayReport RunTouchSelfplay(const std::string& sceneDirectory, std::uint64_t seed, int games,
                                int actionCap = 500);

// The computer's action, the last token of `record`, checked on the board of the game before it;
// empty when it is legal.
std::string CheckComputerAction(const morris::Game& before, const std::string& record);
// Counts one ended game into the report.
void Tally(SelfplayReport& report, const SelfplayEnd& end, const std::string& record);

}  // namespace automation
