// Whole games played on the play screen, stored by it, and replayed on the record screen: at every
// step forwards and backwards the replay must show what the play screen showed after that action.
#include <gtest/gtest.h>

#include "Gui/InformationManager.h"
#include "Play/GameRecord.h"
#include "Play/PlaySceneManager.h"
#include "automation/PlayState.h"
#include "record/RecordScreen.h"

namespace morris {
namespace {

using nlohmann::json;

// What the play screen showed after one action.
struct Snapshot {
  std::string board;
  bool meTurn;
  int mePlaced, opponentPlaced;
};

struct LongGame {
  const char* name;
  const char* record;
};

// The game of tools/demo/offline-1vs1.script: Blue begins, closes mills while placing and by
// moving, until Red is down to three stones and loses; and the same game begun by Red.
const LongGame kGames[] = {
    {"Blue begins",
     "t1-p-0,o-p-21,m-p-1,o-p-23,m-p-2,m-r-21,o-p-18,m-p-3,o-p-20,m-p-4,o-p-15,m-p-5,m-r-18,"
     "o-p-17,m-p-12,o-p-22,m-p-13,o-p-19,m-p-14,m-r-23,o-p-6,m-v-0-9,o-v-22-21,m-v-9-0,m-r-21,"
     "o-v-19-22,m-v-0-9,o-v-22-19,m-v-9-0,m-r-19,o-v-20-19,m-v-0-9,o-v-19-20,m-v-9-0,m-r-6,"
     "o-v-20-21,m-v-0-9,o-v-21-22,m-v-9-0"},
    {"Red begins",
     "t2-p-0,m-p-21,o-p-1,m-p-23,o-p-2,o-r-21,m-p-18,o-p-3,m-p-20,o-p-4,m-p-15,o-p-5,o-r-18,"
     "m-p-17,o-p-12,m-p-22,o-p-13,m-p-19,o-p-14,o-r-23,m-p-6,o-v-0-9,m-v-22-21,o-v-9-0,o-r-21,"
     "m-v-19-22,o-v-0-9,m-v-22-19,o-v-9-0,o-r-19,m-v-20-19,o-v-0-9,m-v-19-20,o-v-9-0,o-r-6,"
     "m-v-20-21,o-v-0-9,m-v-21-22,o-v-9-0"},
};

const char* Operation(const RecordToken& token) {
  if (token[1] == "p") return "ClickBoard";
  return token[1] == "v" ? "MoveBlock" : "RemoveBlock";
}

// Plays the record's actions on the play screen in the two-player mode and keeps what it showed
// after each; leaving the screen afterwards stores the game.
std::vector<Snapshot> PlayOnThePlayScreen(RecordScreen& screen,
                                          const std::vector<RecordToken>& tokens) {
  InformationManager::Of(screen.app()).clickedSection = kOffline1vs1;
  screen.device.random.Force({tokens[0][0] == "t1" ? 1 : 2});
  screen.device.Open("PlayScene");
  auto& play = *screen.app().Find("SceneManager")->Get<PlaySceneManager>();
  std::vector<Snapshot> shown;
  for (const RecordToken& token : tokens) {
    platform::CallArgs points;
    for (std::size_t i = 2; i < token.size(); ++i) {
      points.emplace_back(std::in_place_type<int>, std::stoi(token[i]));
    }
    play.Call(Operation(token), points);
    screen.device.Wait(0.5);
    json state = automation::DescribeGame(screen.app());
    shown.push_back(
        {state["board"], state["meTurn"], state["me"]["count"], state["opponent"]["count"]});
  }
  return shown;
}

json StonesLeft(int placed) { return placed == 9 ? json() : json(std::to_string(9 - placed)); }

const char* SideName(bool me) { return me ? "me" : "opponent"; }

int MarkedPoint(const RecordToken& token) { return std::stoi(token.back()); }

void ExpectShows(RecordScreen& screen, const Snapshot& want, json marker, bool meToAct,
                 const std::string& where) {
  json state = screen.State();
  EXPECT_EQ(state["board"], want.board) << where;
  EXPECT_EQ(state["marker"], marker) << where;
  EXPECT_EQ(state["toAct"], SideName(meToAct)) << where;
  EXPECT_EQ(state["me"]["stonesLeft"], StonesLeft(want.mePlaced)) << where;
  EXPECT_EQ(state["opponent"]["stonesLeft"], StonesLeft(want.opponentPlaced)) << where;
}

TEST(RecordLongGame, StoredGames_ReplayEveryStepForwardsAndBackwards) {
  for (const LongGame& game : kGames) {
    std::vector<RecordToken> tokens = ParseRecord(game.record).tokens;
    std::size_t last = tokens.size() - 1;
    RecordScreen screen;
    std::vector<Snapshot> shown = PlayOnThePlayScreen(screen, tokens);
    screen.Open();
    ASSERT_EQ(screen.device.prefs.GetString(RecordSlotKey(1)), game.record) << game.name;
    screen.Choose(1);
    const Snapshot empty{std::string(kPointCount, '.'), tokens[0][0] == "t1", 0, 0};
    ExpectShows(screen, empty, nullptr, empty.meTurn, std::string(game.name) + " at the start");

    for (std::size_t k = 0; k <= last; ++k) {
      std::string where = std::string(game.name) + ", next to " + std::to_string(k);
      screen.Next();
      // At the end the turn sign stays with the side of the last action.
      bool meToAct = k < last ? shown[k].meTurn : tokens[k][0] == "m";
      ExpectShows(screen, shown[k], MarkedPoint(tokens[k]), meToAct, where);
      bool removal = tokens[k][1] == "r";
      EXPECT_EQ(screen.TakeSounds(), std::vector<std::string>{removal ? "remove" : "place"})
          << where;
      EXPECT_EQ(screen.TakeEffects(),
                removal ? std::vector<int>{MarkedPoint(tokens[k])} : std::vector<int>{})
          << where;
    }

    for (std::size_t k = last + 1; k-- > 0;) {
      std::string where = std::string(game.name) + ", back from " + std::to_string(k);
      screen.Before();
      const Snapshot& now = k > 0 ? shown[k - 1] : empty;
      ExpectShows(screen, now, k > 0 ? json(MarkedPoint(tokens[k - 1])) : json(), now.meTurn,
                  where);
      bool backToARemoval = tokens[k][1] != "r" && k > 0 && tokens[k - 1][1] == "r";
      std::vector<std::string> sounds;
      if (tokens[k][1] == "v") sounds.push_back("place");
      if (backToARemoval) sounds.push_back("remove");
      EXPECT_EQ(screen.TakeSounds(), sounds) << where;
      EXPECT_EQ(screen.TakeEffects(),
                backToARemoval ? std::vector<int>{MarkedPoint(tokens[k - 1])} : std::vector<int>{})
          << where;
    }
  }
}

}  // namespace
}  // namespace morris
