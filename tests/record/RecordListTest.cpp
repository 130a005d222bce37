// The record screen's list: how it lays out the board for any screen, which entries it shows,
// and the ways back one level.
#include <gtest/gtest.h>

#include "Gui/InformationManager.h"
#include "Play/GameRecord.h"
#include "Play/PlaySceneManager.h"
#include "record/RecordScreen.h"

namespace morris {
namespace {

using nlohmann::json;
using Sounds = std::vector<std::string>;

struct FitCase {
  int width, height;
  // distance is the gap between neighbouring grid lines and halfHeight half the height the view
  // covers. backgroundSide is the size set on the background's rect, which differs from seven
  // distances once the view has to grow.
  float distance, halfHeight, backgroundSide;
};

// The board is seven distances wide and fills the width of a view 2400 high: 1080x1920 gives 2400
// * 1080 / 1920 = 1350, so the distance is 1350 / 7. At 1536x2048 the width is 1800 and the view
// must grow to 11 distances, about 2829 high. The background then shrinks by 1200 / 1414.3, from
// 1800 to about 1527.
TEST(RecordScene, ScreenShapes_LayTheBoardOutLikeThePlayScreen) {
  const FitCase cases[] = {
      {1080, 2400, 1080.0f / 7, 1200, 1080},
      {1080, 1920, 1350.0f / 7, 1200, 1350},
      {1536, 2048, 1800.0f / 7, 11 * (1800.0f / 7) / 2, 1200.0f * 14 / 11},
  };
  for (const auto& c : cases) {
    std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    RecordScreen screen(c.width, c.height);
    screen.Open();
    RecordSceneManager& s = screen.manager();
    EXPECT_FLOAT_EQ(s.board.distance, c.distance) << where;
    // Seven lines centred on 0 begin three distances before it, in both directions.
    EXPECT_FLOAT_EQ(s.board.startX, -3 * c.distance) << where;
    EXPECT_FLOAT_EQ(s.board.startY, -3 * c.distance) << where;
    EXPECT_FLOAT_EQ(screen.app().view().halfHeight, c.halfHeight) << where;
    EXPECT_FLOAT_EQ(s.boardBackground->rect->sizeDelta.x, c.backgroundSide) << where;
    EXPECT_FLOAT_EQ(s.spotTf->localScale.x, c.distance / 500) << where;
    ASSERT_EQ(s.boardTfList.size(), std::size_t(kPointCount)) << where;
    EXPECT_FLOAT_EQ(s.boardTfList[0]->localScale.x, c.distance / 200) << where;

    // The play screen on the same device shape puts every point in the same place.
    BoardGrid recordGrid = s.board;
    // From the next Open on, s must not be used, as it refers to the record screen's manager.
    // recordGrid is a copy and does not depend on it.
    InformationManager::Of(screen.app()).clickedSection = kOffline1vs1;
    screen.device.random.Force({1});
    screen.device.Open("PlayScene");
    auto* play = screen.app().Find("SceneManager")->Get<PlaySceneManager>();
    for (int k = 0; k < kPointCount; ++k) {
      platform::Vec3 recordPoint = recordGrid.PointPosition(k, 0);
      EXPECT_FLOAT_EQ(play->PointPosition(k).x, recordPoint.x) << where << " @" << k;
      EXPECT_FLOAT_EQ(play->PointPosition(k).y, recordPoint.y) << where << " @" << k;
    }
  }
}

struct ListCase {
  std::vector<int> storedSlots;
  bool noRecordTextShown;
};

TEST(RecordScene, StoredSlots_ShowOnlyTheirEntries) {
  const ListCase cases[] = {
      {{}, true},
      {{1}, false},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false},
      // The empty-list text follows the newest slot alone.
      {{3, 16}, true},
  };
  for (const auto& c : cases) {
    std::map<int, std::string> slots;
    // Each slot gets a different one-move game; the slot numbers 1 to 16 are all valid points on
    // the 24-point board.
    for (int n : c.storedSlots) slots[n] = "m-p-" + std::to_string(n);
    RecordScreen screen;
    screen.Open(slots);
    // Slot 1 is the newest. With only 3 and 16 stored it is empty, so the text appears together
    // with two entries.
    EXPECT_EQ(screen.app().Find("NoRecordText")->ActiveInHierarchy(), c.noRecordTextShown);
    // Goes through all sixteen buttons, so an entry shown for an empty slot fails just as a
    // missing one does.
    for (int n = 1; n <= 16; ++n) {
      bool shown = screen.app().Find("RecordButton" + std::to_string(n))->ActiveInHierarchy();
      EXPECT_EQ(shown, slots.count(n) > 0) << "slot " << n;
    }
    EXPECT_TRUE(screen.State()["list"]);
    EXPECT_FALSE(screen.manager().playPanel->ActiveInHierarchy());
    EXPECT_FALSE(screen.manager().boardBackground->ActiveInHierarchy());
  }
}

struct EntryCase {
  std::string record;
  std::string caption, detail;
  std::vector<std::pair<int, std::string>> stones;  // the miniature's stones, point and picture
};

// A token is side, kind and points: p places, r removes, v moves from one point to another. The
// first row places 0, 9, 1, 21 and 2, then removes 9, leaving four stones; the removal counts as a
// move, which makes six.
TEST(RecordScene, Entries_ShowTheFinalPositionMovesAndWhoBegan) {
  const EntryCase cases[] = {
      // Red began a two-player game; the removed stone is gone from the miniature.
      {"t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9",
       "6 moves",
       "Red began",
       {{0, "stone_red"}, {1, "stone_red"}, {2, "stone_red"}, {21, "stone_blue"}}},
      {"t1-p-4", "1 move", "Blue began", {{4, "stone_blue"}}},
      // The side that begins has colour 1, whichever device it is.
      {"o-p-3,m-p-5", "2 moves", "Opponent began", {{3, "stone_blue"}, {5, "stone_red"}}},
      // The replay stops at a move from an empty point, and so does the entry.
      {"m-p-3,o-v-7-4", "1 move", "You began", {{3, "stone_blue"}}},
  };
  for (const auto& c : cases) {
    RecordScreen screen;
    screen.Open({{1, c.record}});
    platform::Node& entry = *screen.app().Find("RecordButton1");
    EXPECT_EQ(entry.Child("Caption")->text->content, c.caption) << c.record;
    EXPECT_EQ(entry.Child("Detail")->text->content, c.detail) << c.record;
    std::vector<std::pair<int, std::string>> stones;
    // The order of the children is compared too. It follows the point numbers, not the play: the
    // first row expects 0, 1, 2, 21 although 21 was placed before 2.
    for (const auto& stone : entry.Child("Miniature")->children()) {
      // Drops the five letters of "Stone", so "Stone21" gives 21; a child whose name has no number
      // there would make stoi throw.
      stones.emplace_back(std::stoi(stone->name.substr(5)), stone->picture->name);
    }
    EXPECT_EQ(stones, c.stones) << c.record;
  }
}

struct InfoCase {
  std::string record, info;
  std::string caption, detail, played;  // played "" when the line is hidden
};

// The info holds the winner's side or "-" for none, the mode from 1 to 4, and the date and time.
// In mode 2 the sides are named by colour, m as Blue and o as Red. In the last row only the mode 9
// is wrong, yet the whole info is dropped, valid date included.
TEST(RecordScene, Entries_SayWhoWonTheModeAndWhenBesideTheMiniature) {
  const InfoCase cases[] = {
      {"m-p-3,o-p-5", "m 1 2026-12-29 19:40", "You won", "vs Computer", "29 Dec 19:40"},
      {"m-p-3,o-p-5", "o 3 2027-01-02 08:05", "You lost", "Online", "2 Jan 08:05"},
      {"t1-p-4", "m 2 2026-12-29 19:40", "Blue won", "Two players", "29 Dec 19:40"},
      {"t2-p-4", "o 2 2026-12-29 19:40", "Red won", "Two players", "29 Dec 19:40"},
      {"m-p-3", "- 4 2026-12-29 19:40", "Unfinished", "With a friend", "29 Dec 19:40"},
      // Stored before entries said more, or damaged: what the record itself tells.
      {"m-p-3,o-p-5", "", "2 moves", "You began", ""},
      {"m-p-3,o-p-5", "m 9 2026-12-29 19:40", "2 moves", "You began", ""},
  };
  for (const auto& c : cases) {
    RecordScreen screen;
    // Stored before Open, so that it is already there beside the record of slot 1 when the list is
    // built.
    screen.device.prefs.SetString("RecordInfo1", c.info);
    screen.Open({{1, c.record}});
    platform::Node& entry = *screen.app().Find("RecordButton1");
    std::string where = c.record + " / " + c.info;
    EXPECT_EQ(entry.Child("Caption")->text->content, c.caption) << where;
    EXPECT_EQ(entry.Child("Detail")->text->content, c.detail) << where;
    const platform::Node& played = *entry.Child("Played");
    EXPECT_EQ(played.activeSelf ? played.text->content : "", c.played) << where;
  }
}

TEST(RecordScene, EntryMiniature_PutsEachStoneOverItsPointOfTheBoardPicture) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0,o-p-23,m-p-16"}});
  platform::Node& board = *screen.app().Find("RecordButton1")->Child("Miniature");
  const platform::View& view = screen.app().view();
  platform::Rect b = view.UiScreenRect(board);
  // Gives a stone's centre as a fraction of the board picture, which makes the check independent
  // of the screen size. The picture is seven cells wide and high and y grows downwards, so the
  // bottom-left point lies at 0.5 / 7 and 6.5 / 7, about 0.071 and 0.929.
  auto centre = [&](const std::string& name) {
    platform::Rect r = view.UiScreenRect(*board.Child(name));
    return platform::Vec2{(r.x + r.w / 2 - b.x) / b.w, (r.y + r.h / 2 - b.y) / b.h};
  };
  // Point 0 is the bottom-left corner, 23 the top-right, 16 the middle of the inner top row.
  EXPECT_NEAR(centre("Stone0").x, 0.5 / 7, 1e-3);
  EXPECT_NEAR(centre("Stone0").y, 6.5 / 7, 1e-3);
  EXPECT_NEAR(centre("Stone23").x, 6.5 / 7, 1e-3);
  EXPECT_NEAR(centre("Stone23").y, 0.5 / 7, 1e-3);
  EXPECT_NEAR(centre("Stone16").x, 3.5 / 7, 1e-3);
  EXPECT_NEAR(centre("Stone16").y, 2.5 / 7, 1e-3);
}

TEST(RecordScene, ChoosingAnEntry_OpensThatSlotsReplayWithAClick) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0"}, {2, "o-p-5,m-p-6"}});
  screen.Choose(2);
  EXPECT_EQ(screen.device.audio.played.back(), "click");
  json state = screen.State();
  EXPECT_FALSE(state["list"]);
  // The two slots hold games of different length, one action and two, so the 2 proves that the
  // chosen slot was opened.
  EXPECT_EQ(state["actions"], 2);
  EXPECT_TRUE(screen.manager().playPanel->ActiveInHierarchy());
  EXPECT_TRUE(screen.manager().boardBackground->ActiveInHierarchy());
}

// A stored game whose check fails is listed as damaged, and choosing it opens no replay.
TEST(RecordScene, DamagedRecord_ListedAsDamagedAndNeverReplayed) {
  RecordScreen screen;
  // The newest game takes slot 1 and pushes the others down, so after the second call this one is
  // in slot 2.
  PushRecordIntoSlots(screen.device.prefs, "m-p-0,o-p-5,m-p-6");
  PushRecordIntoSlots(screen.device.prefs, "o-p-1");
  // Writes the text directly, without going through PushRecordIntoSlots. The changed game, with 7
  // for 6 at the end, is still well formed and playable, so only the stored check can tell that it
  // is damaged.
  screen.device.prefs.SetString("Record2", "m-p-0,o-p-5,m-p-7");
  screen.Open();
  platform::Node& entry = *screen.app().Find("RecordButton2");
  EXPECT_TRUE(entry.ActiveInHierarchy());
  EXPECT_EQ(entry.Child("Caption")->text->content, "Damaged record");
  EXPECT_EQ(entry.Child("Detail")->text->content, "It cannot be replayed");
  EXPECT_FALSE(entry.Child("Miniature")->ActiveInHierarchy());
  EXPECT_FALSE(entry.button->interactable);
  // The damage stays with its own slot; the neighbour is listed as usual.
  EXPECT_EQ(screen.app().Find("RecordButton1")->Child("Caption")->text->content, "1 move");

  screen.device.Tap(screen.device.ScreenPointOf(entry));
  // The tap meets the disabled button, while this call goes round it, so the manager has to refuse
  // the slot by itself as well.
  screen.manager().ClickRecordButton(2);
  EXPECT_TRUE(screen.State()["list"]);
  EXPECT_FALSE(screen.manager().playPanel->ActiveInHierarchy());
}

TEST(RecordScene, BackKey_GoesUpOneLevel) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0"}});
  screen.Choose(1);
  // Puts a stone on the board first, so that the empty board checked after going back shows the
  // replay was really cleared.
  screen.Next();
  screen.device.Back();
  EXPECT_EQ(screen.app().screenName(), "RecordScene");
  EXPECT_TRUE(screen.State()["list"]);
  // One dot for each of the 24 points, all empty.
  EXPECT_EQ(screen.State()["board"], "........................");
  screen.device.Back();
  EXPECT_EQ(screen.app().screenName(), "AppNameScene");
}

TEST(RecordScene, BackButtons_GoUpOneLevelWithAClick) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0"}});
  screen.Choose(1);
  screen.device.Tap(screen.device.ScreenPointOf(*screen.app().Find("ReplayBackButton")));
  // Lets a frame pass after the tap before the screen is read, as after the second tap below.
  screen.device.Frame();
  EXPECT_TRUE(screen.State()["list"]);
  EXPECT_EQ(screen.TakeSounds(), Sounds{"click"});
  screen.device.Tap(screen.device.ScreenPointOf(*screen.app().Find("ListBackButton")));
  screen.device.Frame();
  EXPECT_EQ(screen.app().screenName(), "AppNameScene");
}

}  // namespace
}  // namespace morris
