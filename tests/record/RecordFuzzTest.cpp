// Random, generated and mutated records through the parser and the replay: nothing may crash,
// the parser keeps every character, the replay accepts every sound game whole, and every step
// back undoes its step exactly.
#include <gtest/gtest.h>

#include <array>

#include "Play/GameRecord.h"
#include "Record/RecordReplay.h"
#include "Rules/BoardText.h"
#include "platform/SeededRandom.h"
#include "record/RandomRecords.h"
#include "record/RecordScreen.h"

namespace morris {
namespace {

using platform::SeededRandom;

constexpr int kModelInputs = 100000;
constexpr int kScreenInputs = 60;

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

void CheckOneInput(const RandomRecord& input) {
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
    CheckOneInput(MakeRandomRecord(random));
    if (HasFatalFailure()) return;
  }
}

TEST(RecordFuzz, MutatedRecords_ScreenShowsWhatTheReplaySays) {
  SeededRandom random(7);
  RecordScreen screen;
  for (int i = 0; i < kScreenInputs; ++i) {
    std::string text = MakeRandomRecord(random).text;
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
      ASSERT_EQ(state["board"], BoardText(replay)) << text << " press " << press;
      int marker = replay.MarkerPoint();
      ASSERT_EQ(state["marker"], marker == kNoPoint ? nlohmann::json() : nlohmann::json(marker))
          << text;
    }
  }
}

}  // namespace
}  // namespace morris
