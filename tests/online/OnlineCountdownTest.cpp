// The online turn countdown: sixty seconds shown on the device whose player is to act, a mask
// that shrinks on both, and the automatic move that reaches both boards when it runs out.
#include "online/OnlineFixture.h"

namespace morris::testing {
namespace {

using automation::SidePosition;

class Countdown : public Online {
 protected:
  void SetUp() override { StartGame(1); }
  float MaskHeight(const std::string& device) {
    return Node(device, "RemainedSecondMaskImage").rect->sizeDelta.y;
  }
};

TEST_F(Countdown, Placing_RunsSixtySecondsThenPlacesForThePlayerOnBothBoards) {
  Wait(30);
  EXPECT_EQ(Text("A", "RemainedSecondText"), "30");
  EXPECT_FLOAT_EQ(MaskHeight("A"), 150);
  EXPECT_FLOAT_EQ(MaskHeight("B"), 150);
  EXPECT_EQ(Text("B", "RemainedSecondText"), "");
  Wait(30);
  EXPECT_EQ(Text("A", "RemainedSecondText"), "0");
  EXPECT_FLOAT_EQ(MaskHeight("A"), 0);
  EXPECT_FLOAT_EQ(Node("A", "RemainedSecondMaskImage").rect->sizeDelta.x, 300);
  EXPECT_EQ(Board("A"), std::string(24, '.'));
  D("A").random.Force({5});
  Wait(1.1);
  std::string expected(24, '.');
  expected[5] = '1';
  EXPECT_EQ(Board("A"), expected);
  EXPECT_EQ(Board("B"), expected);
  EXPECT_FALSE(Play("A").game.meTurn);
  EXPECT_EQ(Text("B", "RemainedSecondText"), "60");
}

struct TimeoutCase {
  const char* name;
  const char* board;
  SidePosition host, other;
  std::vector<int> draws;
  const char* after;
  friend void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.name; }
};

class Timeout : public Countdown, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(Timeout, RunsOut_PlaysTheDrawnLegalActionOnBothBoards) {
  const TimeoutCase& c = GetParam();
  HostToAct(c.board, c.host, c.other);
  D("A").random.Force(c.draws);
  Wait(61.2);
  EXPECT_EQ(Board("A"), c.after);
  EXPECT_EQ(Board("B"), c.after);
}

// Boards: point 0 first. Colour 1 is the host's.
const TimeoutCase kTimeouts[] = {
    // Only 10 stands outside the mill 0-1-2.
    {"RemovalSparesTheMill",
     "222.......2........1.1.1",
     {1, 2, 1, 9},
     {2, 2, 0, 9},
     {0},
     "222................1.1.1"},
    {"RemovalFromMillsTakesAny",
     "222................1.1.1",
     {1, 2, 2, 9},
     {2, 2, 0, 9},
     {1},
     "2.2................1.1.1"},
    // The second movable stone, 21, to its first free neighbour, 9.
    {"MovingStepsToAnEmptyNeighbour",
     "222.......2.....2221.1.1",
     {1, 2, 0, 9},
     {2, 2, 0, 9},
     {1, 0},
     "222......12.....2221...1"},
    // The first stone, 20, to the first empty point, 3.
    {"HoppingGoesAnywhere",
     "222.......2.........1..1",
     {1, 3, 0, 9},
     {2, 2, 0, 9},
     {0, 0},
     "2221......2............1"},
};

INSTANTIATE_TEST_SUITE_P(Phases, Timeout, ::testing::ValuesIn(kTimeouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Countdown, DragInProgress_StoneGoesBackBeforeTheAutomaticMove) {
  HostToAct("222.......2.....2221.1.1", {1, 2, 0, 9}, {2, 2, 0, 9});
  PlaySceneManager& s = Play("A");
  platform::Vec3 start = s.bdhList[19]->bh->node().localPosition;
  platform::Vec2 from = D("A").ScreenPointOfWorld(start);
  D("A").app().PointerDown(from);
  Frame();
  D("A").app().PointerMove({from.x + 60, from.y + 60});
  Frame();
  // The stone on 19; of its neighbours 16, 18, 20 and 22 the draw takes 20.
  D("A").random.Force({0, 2});
  Wait(61.2);
  EXPECT_FALSE(D("A").app().pointer().pressing());
  EXPECT_EQ(Board("A"), "222.......2.....222.11.1");
  EXPECT_EQ(Board("B"), Board("A"));
  EXPECT_TRUE(s.game.sRecord.ends_with("m-v-19-20")) << s.game.sRecord;
}

}  // namespace
}  // namespace morris::testing
