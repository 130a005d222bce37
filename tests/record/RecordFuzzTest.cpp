// Random, generated and mutated records through the parser and the replay: nothing may crash,
// the parser keeps every character, the replay accepts every sound game whole, and every step
// back undoes its step exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Play/GameRecord.h"
#include "Record/RecordReplay.h"
#include "platform/SeededRandom.h"
#include "record/RecordScreen.h"

namespace morris {
namespace {

using platform::SeededRandom;

constexpr int kModelInputs = 100000;
constexpr int kScreenInputs = 60;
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
      record += record.empty() ? opener + token : "," + std::string(me ? "m" : "o") + token;
      // After some actions the same side removes an opposing stone, as after a mill.
      if (random_.Range(0, 4) == 0 && Count(!me) > 0) {
        int victim = PickPoint(Side(!me));
        owner_[victim] = kNone;
        record += "," + std::string(me ? "m" : "o") + "-r-" + std::to_string(victim);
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
      std::size_t start = text.rfind(',', at == 0 ? 0 : at - 1);
      start = start == std::string::npos ? 0 : start;
      std::size_t end = text.find(',', start + 1);
      std::string token = text.substr(start, end == std::string::npos ? end : end - start);
      text.insert(at, token.front() == ',' ? token : "," + token);
    }
  }
}

// A record as the fuzz loop feeds it; sound games are told apart, for they must play whole.
struct Input {
  std::string text;
  bool sound;
};

Input MakeInput(SeededRandom& random) {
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

std::string Rejoined(const ParsedRecord& parsed) {
  std::string text;
  for (std::size_t t = 0; t < parsed.tokens.size(); ++t) {
    if (t > 0) text += ",";
    for (std::size_t f = 0; f < parsed.tokens[t].size(); ++f) {
      if (f > 0) text += "-";
      text += parsed.tokens[t][f];
    }
  }
  return text;
}

// Everything a step shows.
struct ReplayView {
  std::array<byte, kPointCount> board;
  int mePlaced, opponentPlaced, marker;
  bool meToAct;
  friend bool operator==(const ReplayView&, const ReplayView&) = default;
};

ReplayView ViewOf(const RecordReplay& replay) {
  ReplayView view{};
  for (int k = 0; k < kPointCount; ++k) view.board[k] = replay.BlockColorAt(k);
  view.mePlaced = replay.Placed(true);
  view.opponentPlaced = replay.Placed(false);
  view.marker = replay.MarkerPoint();
  view.meToAct = replay.MeToAct();
  return view;
}

// The last action's stone is where the marker is, or gone after a removal; no side has more
// stones on the board than it placed, nor placed more than nine.
void ExpectConsistent(const RecordReplay& replay, const std::string& text) {
  const ReplayAction* last = replay.LastApplied();
  ASSERT_NE(last, nullptr) << text;
  byte atMarker = replay.BlockColorAt(replay.MarkerPoint());
  if (last->kind == ActionKind::kRemove) {
    EXPECT_EQ(atMarker, 0) << text;
  } else if (last->kind == ActionKind::kPlace) {
    EXPECT_EQ(atMarker, replay.ColorOf(last->me)) << text;
  } else {
    EXPECT_NE(atMarker, 0) << text;
  }
  for (bool me : {true, false}) {
    int onBoard = 0;
    for (int k = 0; k < kPointCount; ++k) onBoard += replay.BlockColorAt(k) == replay.ColorOf(me);
    EXPECT_LE(onBoard, replay.Placed(me)) << text;
    EXPECT_LE(replay.Placed(me), kStonesPerSide) << text;
  }
}

void CheckOneInput(const Input& input) {
  ParsedRecord parsed = ParseRecord(input.text);
  ASSERT_EQ(Rejoined(parsed), input.text);
  RecordReplay replay(input.text);
  ASSERT_LE(replay.actions().size(), parsed.wellFormedCount) << input.text;
  if (input.sound) {
    ASSERT_EQ(replay.actions().size(), parsed.tokens.size()) << input.text;
  }

  std::vector<ReplayView> views;
  views.reserve(replay.actions().size() + 1);
  views.push_back(ViewOf(replay));
  while (replay.StepForward()) {
    ExpectConsistent(replay, input.text);
    views.push_back(ViewOf(replay));
  }
  EXPECT_EQ(views.size(), replay.actions().size() + 1) << input.text;
  EXPECT_EQ(replay.StepForward(), nullptr) << input.text;
  for (std::size_t k = views.size() - 1; k-- > 0;) {
    ASSERT_NE(replay.StepBack(), nullptr) << input.text;
    ASSERT_EQ(ViewOf(replay), views[k]) << input.text << " back to " << k;
  }
  EXPECT_EQ(replay.StepBack(), nullptr) << input.text;
  EXPECT_EQ(replay.MarkerPoint(), kNoPoint) << input.text;
}

TEST(RecordFuzz, RandomAndMutatedRecords_ParseAndReplayExactlyBothWays) {
  SeededRandom random(20241223);
  for (int i = 0; i < kModelInputs; ++i) {
    CheckOneInput(MakeInput(random));
    if (HasFatalFailure()) return;
  }
}

std::string ScreenBoard(const RecordReplay& replay) {
  std::string board(kPointCount, '.');
  for (int k = 0; k < kPointCount; ++k) {
    if (byte c = replay.BlockColorAt(k)) board[k] = char('0' + c);
  }
  return board;
}

TEST(RecordFuzz, MutatedRecords_ScreenShowsWhatTheReplaySays) {
  SeededRandom random(7);
  RecordScreen screen;
  for (int i = 0; i < kScreenInputs; ++i) {
    std::string text = MakeInput(random).text;
    if (text.empty()) continue;  // an empty slot lists no entry
    screen.Open({{1, text}});
    screen.Choose(1);
    RecordReplay replay(text);
    // Random presses, more forwards than back, past both ends.
    for (int press = 0; press < 80; ++press) {
      bool next = random.Range(0, 3) > 0;
      if (next) {
        screen.Next();
        replay.StepForward();
      } else {
        screen.Before();
        replay.StepBack();
      }
      nlohmann::json state = screen.State();
      ASSERT_EQ(state["board"], ScreenBoard(replay)) << text << " press " << press;
      int marker = replay.MarkerPoint();
      ASSERT_EQ(state["marker"], marker == kNoPoint ? nlohmann::json() : nlohmann::json(marker))
          << text;
    }
  }
}

}  // namespace
}  // namespace morris
