#pragma once
// A game position given as JSON, for tools and tests that start from a set-up board:
//   {"board": "<24 chars . 1 2>", "meTurn": false,
//    "me": {"color": 1, "step": 2, "removeStep": 0, "count": 9}, "opponent": {...}}
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Rules/Game.h"

namespace morris {
class PlaySceneManager;
}

namespace automation {

struct PositionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SidePosition {
  int color = 0;
  int step = 1;
  int removeStep = 0;
  int count = 0;
};

struct Position {
  std::string board;
  SidePosition me, opponent;
  bool meTurn = false;
};

// Reads and checks a position: 24 points, colours 1 and 2, steps 1-3, remove steps 0-2,
// counts 0-9, no more stones of a colour on the board than its side has placed.
Position ParsePosition(const nlohmann::json& doc);

// The position as a game with nothing recorded yet, for the seating given.
morris::Game GameOf(const Position& position, morris::Seating seating);

// Puts the position on a freshly opened play screen, replacing its game.
void ApplyPosition(morris::PlaySceneManager& screen, const Position& position);

}  // namespace automation
