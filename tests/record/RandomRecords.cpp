#include "record/RandomRecords.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Record/RecordReplay.h"
#include "Rules/Game.h"

namespace morris {

namespace {

using platform::SeededRandom;

constexpr char kAlphabet[] = "mopvrt12-,0123456789 x";

// A game the rules take, as the play screen could have stored it: every action drawn among the
// legal actions of the side to act, removals after mills included.
std::string WriteGame(SeededRandom& random, int actions) {
  const char* openers[] = {"m", "o", "t1", "t2"};
  Game game = RecordOpening(openers[random.Range(0, 4)]);
  for (int i = 0; i < actions; ++i) {
    std::vector<Action> legal = LegalActions(game);
    if (legal.empty()) break;
    game = Apply(game, legal[std::size_t(random.Range(0, int(legal.size())))]).game;
  }
  return game.sRecord;
}

char RandomCharacter(SeededRandom& random) {
  return kAlphabet[random.Range(0, int(sizeof(kAlphabet) - 1))];
}

void Mutate(std::string& text, SeededRandom& random) {
  int at = random.Range(0, int(text.size()) + 1);
  switch (random.Range(0, 5)) {
    case 0:
      if (at < int(text.size())) text[at] = RandomCharacter(random);
      break;
    case 1:
      text.insert(text.begin() + at, RandomCharacter(random));
      break;
    case 2:
      if (at < int(text.size())) text.erase(text.begin() + at);
      break;
    case 3:
      text.resize(at);
      break;
    default: {
      // A whole token repeated: a placement or removal on a point already handled.
      if (text.empty()) break;
      std::size_t start = text.rfind(',', at == 0 ? 0 : at - 1);
      start = start == std::string::npos ? 0 : start;
      std::size_t end = text.find(',', start + 1);
      std::string token = text.substr(start, end == std::string::npos ? end : end - start);
      text.insert(at, token.front() == ',' ? token : "," + token);
    }
  }
}

}  // namespace

RandomRecord MakeRandomRecord(SeededRandom& random) {
  if (random.Range(0, 10) == 0) {
    std::string noise(std::size_t(random.Range(0, 40)), ' ');
    for (char& c : noise) c = RandomCharacter(random);
    return {noise, false};
  }
  // Mostly short games, some long enough to reach moves and hops.
  bool longGame = random.Range(0, 8) == 0;
  std::string game = WriteGame(random, longGame ? random.Range(20, 60) : random.Range(1, 12));
  if (random.Range(0, 3) == 0) return {game, true};
  int mutations = random.Range(1, 4);
  for (int i = 0; i < mutations; ++i) Mutate(game, random);
  return {game, false};
}

}  // namespace morris
