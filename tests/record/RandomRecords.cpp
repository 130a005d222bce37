#include "record/RandomRecords.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Rules/RuleSet.h"

namespace morris {

namespace {

using platform::SeededRandom;

constexpr char kAlphabet[] = "mopvrt12-,0123456789 x";

// A game that fits the board, not necessarily the rules: placements on empty points, each side
// nine at most, moves of one's own stones to empty points, removals of opposing stones.
class GameWriter {
 public:
  explicit GameWriter(SeededRandom& random) : random_(random) {}

  std::string Write(int actions) {
    const char* openers[] = {"m", "o", "t1", "t2"};
    std::string opener = openers[random_.Range(0, 4)];
    bool me = opener == "m" || opener == "t1";
    std::string record;
    for (int i = 0; i < actions; ++i) {
      std::string token = Act(me);
      if (token.empty()) break;
      if (record.empty()) {
        record = opener;
      } else {
        record += me ? ",m" : ",o";
      }
      record += token;
      // After some actions the same side removes an opposing stone, as after a mill.
      if (random_.Range(0, 4) == 0 && Count(!me) > 0) {
        int victim = PickPoint(Side(!me));
        owner_[victim] = kNone;
        record += me ? ",m-r-" : ",o-r-";
        record += std::to_string(victim);
      }
      me = !me;
    }
    return record;
  }

 private:
  static constexpr int kNone = -1;
  static int Side(bool me) { return me ? 1 : 0; }

  // One placement or move of the side, as "-kind-points"; empty when it has none.
  std::string Act(bool me) {
    if (placed_[Side(me)] < kStonesPerSide) {
      int point = PickPoint(kNone);
      owner_[point] = Side(me);
      ++placed_[Side(me)];
      return "-p-" + std::to_string(point);
    }
    if (Count(me) == 0 || Count(me) + Count(!me) == kPointCount) return "";
    int from = PickPoint(Side(me));
    int to = PickPoint(kNone);
    owner_[to] = owner_[from];
    owner_[from] = kNone;
    return "-v-" + std::to_string(from) + "-" + std::to_string(to);
  }

  int Count(bool me) const { return int(std::count(owner_.begin(), owner_.end(), Side(me))); }

  // A random point owned by `owner` (kNone: an empty point); one must exist.
  int PickPoint(int owner) {
    int skip = random_.Range(0, int(std::count(owner_.begin(), owner_.end(), owner)));
    for (int k = 0;; ++k) {
      if (owner_[k] == owner && skip-- == 0) return k;
    }
  }

  SeededRandom& random_;
  std::array<int, kPointCount> owner_ = MakeEmpty();
  std::array<int, 2> placed_{};

  static std::array<int, kPointCount> MakeEmpty() {
    std::array<int, kPointCount> empty;
    empty.fill(kNone);
    return empty;
  }
};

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
  std::string game =
      GameWriter(random).Write(longGame ? random.Range(20, 60) : random.Range(1, 12));
  if (random.Range(0, 3) == 0) return {game, true};
  int mutations = random.Range(1, 4);
  for (int i = 0; i < mutations; ++i) Mutate(game, random);
  return {game, false};
}

}  // namespace morris
