// The online turn countdown: sixty seconds of whoever is to act shown on both devices as a clock
// (the seconds, a bar that empties, red near the end, ticks and vibrations for the player whose
// time it is), a mask that shrinks on both, and the automatic move that reaches both boards when
// it runs out.
#include "BoardOf.h"
#include "Gui/Vibration.h"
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
  EXPECT_EQ(Text("B", "RemainedSecondText"), "30");
  Wait(30);
  EXPECT_EQ(Text("A", "RemainedSecondText"), "0");
  EXPECT_FLOAT_EQ(MaskHeight("A"), 0);
  EXPECT_FLOAT_EQ(Node("A", "RemainedSecondMaskImage").rect->sizeDelta.x, 300);
  EXPECT_EQ(Board("A"), std::string(24, '.'));
  // The waiting device stops at nothing left while the automatic move is on its way to it.
  server().SetDelay(group().ClientOf("B"), 3);
  D("A").random.Force({5});
  std::string expected(24, '.');
  expected[5] = '1';
  for (double step : {0.0, 1.1, 1.4}) {  // at 60 s, then past the ticks at 61 and 62 s
    Wait(step);
    EXPECT_EQ(Text("B", "RemainedSecondText"), "0") << step;
    EXPECT_FLOAT_EQ(MaskHeight("B"), 0) << step;
    EXPECT_FLOAT_EQ(Node("B", "Canvas2/OpponentBlockImage/CountdownBar").rect->sizeDelta.x, 0)
        << step;
    EXPECT_EQ(Board("B"), std::string(24, '.')) << step;
  }
  EXPECT_EQ(Board("A"), expected);
  EXPECT_FALSE(Play("A").game.meTurn);
  Wait(2);
  EXPECT_EQ(Board("B"), expected);
  EXPECT_EQ(Text("B", "RemainedSecondText"), "60");
}

struct ClockCase {
  double waited;
  const char* seconds;
  float barShare;
  bool red;
  int ticks;  // heard and felt so far on the device whose player is to act
};

TEST_F(Countdown, Clock_EmptiesOnBothDevicesTurnsRedAndTicksForThePlayerToAct) {
  // A, the host, is to act: its own bar runs on both devices, under its side's stone.
  const ClockCase cases[] = {
      {0, "60", 1, false, 0},
      {30, "30", 0.5f, false, 0},
      {49.5, "11", 11.f / 60, false, 0},
      {50.5, "10", 10.f / 60, true, 0},
      {55.5, "5", 5.f / 60, true, 1},
      {59.5, "1", 1.f / 60, true, 5},
      {60.5, "0", 0, true, 5},  // no tick at nothing left, the automatic move comes next
  };
  auto ticks = [&](const std::string& device) {
    const auto& played = D(device).audio.played;
    return int(std::count(played.begin(), played.end(), "tick"));
  };
  auto buzzes = [&](const std::string& device) {
    const auto& felt = D(device).system.vibrations;
    return int(std::count(felt.begin(), felt.end(), kTickVibrationMs));
  };
  double waited = 0;
  for (const auto& c : cases) {
    Wait(c.waited - waited);
    waited = c.waited;
    for (const char* device : {"A", "B"}) {
      std::string where = std::string(device) + " after " + std::to_string(c.waited) + " s";
      const std::string acting =
          device == std::string("A") ? "Canvas2/MeBlockImage" : "Canvas2/OpponentBlockImage";
      const std::string waiting =
          device == std::string("A") ? "Canvas2/OpponentBlockImage" : "Canvas2/MeBlockImage";
      platform::Node& bar = Node(device, acting + "/CountdownBar");
      EXPECT_EQ(Text(device, "RemainedSecondText"), c.seconds) << where;
      EXPECT_TRUE(bar.activeSelf) << where;
      EXPECT_FALSE(Node(device, waiting + "/CountdownBar").activeSelf) << where;
      EXPECT_NEAR(bar.rect->sizeDelta.x, 150 * c.barShare, 1e-3) << where;
      bool red = bar.picture->color.g < 0.5f;
      EXPECT_EQ(red, c.red) << where;
      EXPECT_EQ(Node(device, "RemainedSecondText").text->color.g < 0.5f, c.red) << where;
    }
    EXPECT_EQ(ticks("A"), c.ticks) << c.waited;
    EXPECT_EQ(buzzes("A"), c.ticks) << c.waited;
    EXPECT_EQ(ticks("B"), 0) << "the other player's time does not tick here";
    EXPECT_EQ(buzzes("B"), 0) << "nor vibrate";
  }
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

std::string Moved(std::string board, int from, int to) {
  std::swap(board[std::size_t(from)], board[std::size_t(to)]);
  return board;
}

struct Draw {
  std::vector<int> values;
  int from, to;  // the stone that goes and where; from -1 places on `to`, to -1 removes `from`
};

struct DrawsCase {
  const char* name;
  std::string board;
  SidePosition host, other;
  std::vector<Draw> draws;
  friend void PrintTo(const DrawsCase& c, std::ostream* os) { *os << c.name; }
};

class EveryDraw : public Countdown, public ::testing::WithParamInterface<DrawsCase> {};

TEST_P(EveryDraw, RunsOut_PlaysTheCandidateThatWasDrawn) {
  const DrawsCase& c = GetParam();
  for (const Draw& draw : c.draws) {
    SCOPED_TRACE(::testing::PrintToString(draw.values));
    HostToAct(c.board, c.host, c.other);
    D("A").random.Force(draw.values);
    Wait(61.2);
    std::string after = c.board;
    if (draw.from < 0) {
      after[std::size_t(draw.to)] = '1';
    } else if (draw.to < 0) {
      after[std::size_t(draw.from)] = '.';
    } else {
      after = Moved(after, draw.from, draw.to);
    }
    ASSERT_EQ(Board("A"), after);
    ASSERT_EQ(Board("B"), after);
  }
}

// Candidates are drawn in the order of their points; a step's target among all the stone's
// neighbours, drawn again while it is taken.
const DrawsCase kDrawsCases[] = {
    {"Placing",
     BoardOf({0, 2, 7, 9, 11, 17, 20, 22}, {1, 6, 8, 10, 15, 18, 21, 23}),
     {1, 1, 0, 8},
     {2, 1, 0, 8},
     {{{0}, -1, 3},
      {{1}, -1, 4},
      {{2}, -1, 5},
      {{3}, -1, 12},
      {{4}, -1, 13},
      {{5}, -1, 14},
      {{6}, -1, 16},
      {{7}, -1, 19}}},
    {"Removing",
     BoardOf({0, 1, 2}, {3, 9, 13, 22}),
     {1, 3, 1, 9},
     {2, 2, 0, 9},
     {{{0}, 3, -1}, {{1}, 9, -1}, {{2}, 13, -1}, {{3}, 22, -1}}},
    {"Hopping",
     BoardOf({5, 20, 23}, {0, 1, 3, 6, 9, 10, 15, 16, 18}),
     {1, 3, 0, 9},
     {2, 2, 0, 9},
     {{{0, 0}, 5, 2},
      {{2, 0}, 23, 2},
      {{1, 0}, 20, 2},
      {{1, 1}, 20, 4},
      {{1, 2}, 20, 7},
      {{1, 3}, 20, 8},
      {{1, 4}, 20, 11},
      {{1, 5}, 20, 12},
      {{1, 6}, 20, 13},
      {{1, 7}, 20, 14},
      {{1, 8}, 20, 17},
      {{1, 9}, 20, 19},
      {{1, 10}, 20, 21},
      {{1, 11}, 20, 22}}},
    {"Stepping",
     BoardOf({4, 21, 23}, {12, 16, 22}),
     {1, 2, 0, 9},
     {2, 2, 0, 9},
     {{{0, 0}, 4, 1},
      {{0, 1}, 4, 3},
      {{0, 2}, 4, 5},
      {{0, 3}, 4, 7},
      {{1, 1, 0}, 21, 9},
      {{2, 1, 0}, 23, 14}}},
};

INSTANTIATE_TEST_SUITE_P(Phases, EveryDraw, ::testing::ValuesIn(kDrawsCases),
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
