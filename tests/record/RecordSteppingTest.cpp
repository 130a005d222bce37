// Stepping through replays on the record screen: the first token's set-up, a whole game to its end
// and back, move animations, the removal effect and malformed records.
#include <gtest/gtest.h>

#include "record/RecordScreen.h"
#include "record/SampleRecords.h"

namespace morris {
namespace {

using nlohmann::json;
using Sounds = std::vector<std::string>;

// What a step changes on the screen.
struct Shown {
  const char* board;
  // A json value rather than an int, so that nullptr can stand for no marker at the start of a
  // replay.
  json marker;
  const char* toAct;
  // Stones still to be placed, which the screen gives as text such as "9". A removal leaves both
  // counts as they are.
  json meLeft, opponentLeft;
  Sounds sounds;
  std::vector<int> effects;
};

// Taking the sounds and effects also empties them, so each call sees what happened since the
// previous one. Call it once after every step, or the sounds of two steps run together.
void ExpectShown(RecordScreen& screen, const Shown& want, const std::string& where) {
  json state = screen.State();
  EXPECT_EQ(state["board"], want.board) << where;
  EXPECT_EQ(state["marker"], want.marker) << where;
  EXPECT_EQ(state["toAct"], want.toAct) << where;
  EXPECT_EQ(state["me"]["stonesLeft"], want.meLeft) << where;
  EXPECT_EQ(state["opponent"]["stonesLeft"], want.opponentLeft) << where;
  EXPECT_EQ(screen.TakeSounds(), want.sounds) << where;
  EXPECT_EQ(screen.TakeEffects(), want.effects) << where;
}

struct OpeningCase {
  const char* record;
  const char* meLabel;
  const char* opponentLabel;
  int meColor;
  const char* firstToAct;
  const char* boardAfterOne;
};

// The first token alone settles the set-up. With m or o the beginner gets colour 1, so "o-p-0"
// makes me colour 2. With t1 or t2 Blue is me and colour 1 whoever begins, so "t2-p-0" puts a 2 on
// the board first. An unknown side is set up like o but has nothing to play.
TEST(RecordScene, FirstToken_SetsLabelsColoursAndFirstSide) {
  const OpeningCase cases[] = {
      {"m-p-0", "You", "Opponent", 1, "me", "1......................."},
      {"o-p-0", "You", "Opponent", 2, "opponent", "1......................."},
      {"t1-p-0", "Blue", "Red", 1, "me", "1......................."},
      {"t2-p-0", "Blue", "Red", 1, "opponent", "2......................."},
      {"x-p-0", "You", "Opponent", 2, "opponent", "........................"},
  };
  for (const auto& c : cases) {
    RecordScreen screen;
    screen.Open({{1, c.record}});
    screen.Choose(1);
    json state = screen.State();
    EXPECT_EQ(state["me"]["label"], c.meLabel) << c.record;
    EXPECT_EQ(state["opponent"]["label"], c.opponentLabel) << c.record;
    EXPECT_EQ(state["me"]["color"], c.meColor) << c.record;
    // The colours are 1 and 2, so 3 minus one gives the other: 3 - 1 = 2.
    EXPECT_EQ(state["opponent"]["color"], 3 - c.meColor) << c.record;
    EXPECT_EQ(state["toAct"], c.firstToAct) << c.record;
    float labelSize = screen.manager().meText->text->fontSize;
    // Compares two truth values, so it fails both when "Blue" isn't at size 60 and when "You" is.
    EXPECT_EQ(labelSize == 60, std::string(c.meLabel) == "Blue") << c.record;
    screen.Next();
    EXPECT_EQ(screen.State()["board"], c.boardAfterOne) << c.record;
  }
}

TEST(RecordScene, TwoPlayerGame_StepsForwardToTheEndAndBackToTheStart) {
  // Red begins, closes 0-1-2 and removes Blue's stone on 9; Blue places once more.
  RecordScreen screen;
  screen.Open({{1, "t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9,m-p-10"}});
  screen.Choose(1);
  // Nothing is on the board yet, but the t2 token already gives the first turn to the opponent,
  // Red.
  const Shown start{"........................", nullptr, "opponent", "9", "9", {}, {}};
  ExpectShown(screen, start, "start");
  // One row per token. Closing the mill with the stone on 2 keeps the turn with Red, and the
  // removal then hands it to Blue. The marker goes to the point the stone was taken from, 9.
  const Shown forward[] = {
      {"2.......................", 0, "me", "9", "8", {"place"}, {}},
      {"2........1..............", 9, "opponent", "8", "8", {"place"}, {}},
      {"22.......1..............", 1, "me", "8", "7", {"place"}, {}},
      {"22.......1...........1..", 21, "opponent", "7", "7", {"place"}, {}},
      {"222......1...........1..", 2, "opponent", "7", "6", {"place"}, {}},
      {"222..................1..", 9, "me", "7", "6", {"remove"}, {9}},
      {"222.......1..........1..", 10, "me", "6", "6", {"place"}, {}},
  };
  for (std::size_t k = 0; k < std::size(forward); ++k) {
    screen.Next();
    ExpectShown(screen, forward[k], "next " + std::to_string(k + 1));
  }
  screen.Next();
  // A refused step leaves the last row's state and makes neither sound nor effect.
  ExpectShown(screen, {forward[6].board, 10, "me", "6", "6", {}, {}}, "next at the end");

  // Row k is the state after k + 1 steps back. Stepping back onto the removal plays its sound and
  // effect again, while landing on a placement is silent. Undoing the removal itself, in the
  // second row, brings the 1 on 9 back and returns the turn to Red.
  const Shown backward[] = {
      {"222..................1..", 9, "me", "7", "6", {"remove"}, {9}},
      {"222......1...........1..", 2, "opponent", "7", "6", {}, {}},
      {"22.......1...........1..", 21, "opponent", "7", "7", {}, {}},
      {"22.......1..............", 1, "me", "8", "7", {}, {}},
      {"2........1..............", 9, "opponent", "8", "8", {}, {}},
      {"2.......................", 0, "me", "9", "8", {}, {}},
      {"........................", nullptr, "opponent", "9", "9", {}, {}},
  };
  for (std::size_t k = 0; k < std::size(backward); ++k) {
    screen.Before();
    ExpectShown(screen, backward[k], "before " + std::to_string(k + 1));
  }
  screen.Before();
  ExpectShown(screen, start, "before at the start");
}

TEST(RecordScene, StepTextAndButtons_SayWhatStepIsShownAndWhichWayCanGo) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0,o-p-1,m-p-9"}});
  screen.Choose(1);
  RecordSceneManager& s = screen.manager();
  // Folds the counter and both buttons into one string: "1 / 3 before next" means one of three
  // actions is applied and both buttons can be pressed.
  auto shown = [&] {
    return s.stepText->text->content + (s.beforeBtn->button->interactable ? " before" : "") +
           (s.nextBtn->button->interactable ? " next" : "");
  };
  EXPECT_EQ(shown(), "0 / 3 next");
  screen.Next();
  EXPECT_EQ(shown(), "1 / 3 before next");
  screen.Next();
  screen.Next();
  EXPECT_EQ(shown(), "3 / 3 before");
  // At the end Next stays refused; Before still steps back.
  screen.device.Tap(screen.device.ScreenPointOf(*s.nextBtn));
  EXPECT_EQ(screen.State()["applied"], 3);
  screen.Before();
  EXPECT_EQ(shown(), "2 / 3 before next");
  screen.Before();
  screen.Before();
  EXPECT_EQ(shown(), "0 / 3 next");
}

TEST(RecordScene, Move_IsAnimatedWithBothStepButtonsLocked) {
  RecordScreen screen;
  // After the placements Blue steps 16-17, then Red 21-22.
  screen.Open({{1, kNinePlacementsEach + ",m-v-16-17,o-v-21-22"}});
  screen.Choose(1);
  // One press for each of the eighteen placements, so the next tap plays the first move.
  for (int i = 0; i < 18; ++i) screen.Next();
  RecordSceneManager& s = screen.manager();
  platform::Node& next = *s.nextBtn;
  // Drops the sounds of the placements; otherwise the check after the tap would see them too.
  screen.TakeSounds();

  screen.device.Tap(screen.device.ScreenPointOf(next));
  EXPECT_EQ(screen.TakeSounds(), Sounds{"place"});
  EXPECT_FALSE(s.nextBtn->button->interactable);
  EXPECT_FALSE(s.beforeBtn->button->interactable);
  // The moving stone is already listed under its destination, 17, while it is still on its way.
  // The reference is kept so that the same node can be followed back to 16 below.
  platform::Node& stone = *s.blockTfList[17];
  EXPECT_TRUE(screen.app().tweens().IsTweening(stone));
  // Refused while locked, by a finger and by a call by name alike.
  screen.device.Tap(screen.device.ScreenPointOf(next));
  s.Call("ClickNextProcessButton");
  s.Call("ClickBeforeProcessButton");
  // Eighteen placements and one move: the tap and both calls by name have changed nothing.
  EXPECT_EQ(screen.State()["applied"], 19);

  // Long enough for the animation to finish, which unlocks the buttons and leaves the stone
  // exactly on its point.
  screen.device.Wait(0.2);
  EXPECT_TRUE(s.nextBtn->button->interactable);
  EXPECT_TRUE(s.beforeBtn->button->interactable);
  EXPECT_FLOAT_EQ(stone.localPosition.x, s.board.PointPosition(17, 0).x);
  EXPECT_FLOAT_EQ(stone.localPosition.y, s.board.PointPosition(17, 0).y);
  EXPECT_FLOAT_EQ(stone.localPosition.z, 500);
  EXPECT_EQ(screen.State()["marker"], 17);
  // The marker's depth differs from the stones' 500 by ten units.
  EXPECT_FLOAT_EQ(s.spotTf->localPosition.z, 490);

  // Back over the move: played in reverse, with its sound and the same lock.
  screen.device.Tap(screen.device.ScreenPointOf(*s.beforeBtn));
  EXPECT_EQ(screen.TakeSounds(), Sounds{"place"});
  EXPECT_FALSE(s.nextBtn->button->interactable);
  screen.device.Wait(0.2);
  EXPECT_TRUE(s.nextBtn->button->interactable);
  // The same node as before, now back on the point it started from.
  EXPECT_FLOAT_EQ(stone.localPosition.x, s.board.PointPosition(16, 0).x);
  EXPECT_EQ(screen.State()["board"], "11212112122.2.221.1.12..");
  // The last action still applied is the placement on 21, so the marker returns there.
  EXPECT_EQ(screen.State()["marker"], 21);
}

TEST(RecordScene, RemovalEffect_IsMadeAtTheStoneDepthTurnedAround) {
  RecordScreen screen;
  // Blue closes 0-1-2 and removes the stone on 9.
  screen.Open({{1, "m-p-0,o-p-9,m-p-1,o-p-10,m-p-2,m-r-9"}});
  screen.Choose(1);
  // Five placements and the removal.
  for (int i = 0; i < 6; ++i) screen.Next();
  platform::Node* effect = screen.app().Find(screen.manager().removeEffect);
  // Stops the test here if there is no effect, since the lines below dereference it.
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->localPosition.z, 500);
  EXPECT_FLOAT_EQ(effect->localRotation.y, 180);
}

TEST(RecordScene, MalformedRecords_ReplayUpToTheFaultAndNoFurther) {
  // Each record with the board its playable part ends on. In "m-p-3,o-r-4,m-p-5" the removal finds
  // no stone on 4, so the board keeps just the stone on 3 and the last token is not played.
  const std::pair<const char*, const char*> cases[] = {
      {"m-p-3,o-p-3,m-p-4", "...1...................."},
      {"m-p-3,o-v-4-5", "...1...................."},
      {"m-p-3,o-r-4,m-p-5", "...1...................."},
      {"m-p-3,o-p-99", "...1...................."},
      // Text that fits the board but breaks the rules ends the game just as well.
      {"m-p-0,o-p-1,m-r-1", "12......................"},
      {"m-p-0,o-p-1,m-v-0-9", "12......................"},
      {",,,", "........................"},
      {"t2", "........................"},
  };
  for (const auto& [record, board] : cases) {
    RecordScreen screen;
    screen.Open({{1, record}});
    screen.Choose(1);
    // No record here has more than two playable actions, so five presses also push against the
    // end, and five back push against the start.
    for (int i = 0; i < 5; ++i) screen.Next();
    EXPECT_EQ(screen.State()["board"], board) << record;
    for (int i = 0; i < 5; ++i) screen.Before();
    EXPECT_EQ(screen.State()["board"], "........................") << record;
    EXPECT_EQ(screen.State()["marker"], nullptr) << record;
  }
}

}  // namespace
}  // namespace morris
