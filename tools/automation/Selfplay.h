#pragma once
// The computer against a player that picks uniformly among its legal actions, through the real
// play screen on the headless clock: the player taps and drags like a finger, and every action
// of the computer is checked against the rules independently of the computer's own code.
#include <cstdint>
#include <string>
#include <vector>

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

// Plays `games` games; a game still running after `actionCap` actions counts as unfinished
// (repetition can go on for ever).
SelfplayReport RunSelfplay(const std::string& sceneDirectory, std::uint64_t seed, int games,
                           int actionCap = 500);

}  // namespace automation
