// The record screen's list: how it lays out the board for any screen, which entries it shows,
// and the ways back one level.
#include <gtest/gtest.h>

#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "record/RecordScreen.h"

namespace morris {
namespace {

using nlohmann::json;
using Sounds = std::vector<std::string>;

struct FitCase {
  int width, height;
  float distance, halfHeight, backgroundSide;
};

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
    EXPECT_FLOAT_EQ(s.board.startX, -3 * c.distance) << where;
    EXPECT_FLOAT_EQ(s.board.startY, -3 * c.distance) << where;
    EXPECT_FLOAT_EQ(screen.app().view().halfHeight, c.halfHeight) << where;
    EXPECT_FLOAT_EQ(s.boardBackground->rect->sizeDelta.x, c.backgroundSide) << where;
    EXPECT_FLOAT_EQ(s.spotTf->localScale.x, c.distance / 500) << where;
    ASSERT_EQ(s.boardTfList.size(), std::size_t(kPointCount)) << where;
    EXPECT_FLOAT_EQ(s.boardTfList[0]->localScale.x, c.distance / 200) << where;

    // The play screen on the same device shape puts every point in the same place.
    BoardGrid recordGrid = s.board;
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
    for (int n : c.storedSlots) slots[n] = "m-p-" + std::to_string(n);
    RecordScreen screen;
    screen.Open(slots);
    EXPECT_EQ(screen.app().Find("NoRecordText")->ActiveInHierarchy(), c.noRecordTextShown);
    for (int n = 1; n <= 16; ++n) {
      bool shown = screen.app().Find("RecordButton" + std::to_string(n))->ActiveInHierarchy();
      EXPECT_EQ(shown, slots.count(n) > 0) << "slot " << n;
    }
    EXPECT_TRUE(screen.State()["list"]);
    EXPECT_FALSE(screen.manager().playPanel->ActiveInHierarchy());
    EXPECT_FALSE(screen.manager().boardBackground->ActiveInHierarchy());
  }
}

TEST(RecordScene, ChoosingAnEntry_OpensThatSlotsReplayWithAClick) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0"}, {2, "o-p-5,m-p-6"}});
  screen.Choose(2);
  EXPECT_EQ(screen.device.audio.played.back(), "click");
  json state = screen.State();
  EXPECT_FALSE(state["list"]);
  EXPECT_EQ(state["actions"], 2);
  EXPECT_TRUE(screen.manager().playPanel->ActiveInHierarchy());
  EXPECT_TRUE(screen.manager().boardBackground->ActiveInHierarchy());
}

TEST(RecordScene, BackKey_GoesUpOneLevel) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0"}});
  screen.Choose(1);
  screen.Next();
  screen.device.Back();
  EXPECT_EQ(screen.app().screenName(), "RecordScene");
  EXPECT_TRUE(screen.State()["list"]);
  EXPECT_EQ(screen.State()["board"], "........................");
  screen.device.Back();
  EXPECT_EQ(screen.app().screenName(), "AppNameScene");
}

TEST(RecordScene, BackButtons_GoUpOneLevelWithAClick) {
  RecordScreen screen;
  screen.Open({{1, "m-p-0"}});
  screen.Choose(1);
  screen.device.Tap(screen.device.ScreenPointOf(*screen.app().Find("ReplayBackButton")));
  screen.device.Frame();
  EXPECT_TRUE(screen.State()["list"]);
  EXPECT_EQ(screen.TakeSounds(), Sounds{"click"});
  screen.device.Tap(screen.device.ScreenPointOf(*screen.app().Find("ListBackButton")));
  screen.device.Frame();
  EXPECT_EQ(screen.app().screenName(), "AppNameScene");
}

}  // namespace
}  // namespace morris
