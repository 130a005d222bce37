/*
 * Checks the play scene's own operations by calling them directly instead of tapping, and reads
 * the result both in the game state and on the screen: stones, marks, counters, names and sounds.
 * Each test opens the scene first, because staging and the calls work on it, and then stages a
 * position where it needs one. Board strings hold one character per point: a dot for empty, 1 or 2
 * for the colour of the stone.
 */
#include "PlayFixture.h"

namespace morris {
namespace {

class Moves : public PlayScreenTest {};

TEST_F(Moves, SetBlockColorGivesMeColourOneOnlyForOne) {
  Open(kOffline1vs1, {1});
  // 7 and 0 stand for arguments that are no colour: they leave me with colour 2, just as 2 does.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {7, 2}, {0, 2}};
  for (auto [argument, meColor] : cases) {
    s().SetBlockColor(byte(argument));
    EXPECT_EQ(s().game.meBlockColor, meColor) << argument;
    EXPECT_EQ(s().game.opponentBlockColor, 3 - meColor) << argument;
    EXPECT_EQ(s().game.meStep, 1);
    EXPECT_EQ(s().game.opponentStep, 1);
    EXPECT_EQ(app().Find("MeBlockImage")->picture->name, s().blockSprites[meColor - 1]);
  }
}

TEST_F(Moves, PlacementRaisesOnlyTheActingSideAndHidesItsCounterAtNine) {
  Open(kOffline1vs1, {2});  // Red begins
  s().ClickBoard(0);
  EXPECT_EQ(s().game.opponentBlockCount, 1);
  EXPECT_EQ(s().game.meBlockCount, 0);
  EXPECT_EQ(s().BlockColorAt(0), s().game.opponentBlockColor);
  // The counter shows the stones still to place: nine less the one placed is 8.
  EXPECT_EQ(s().opponentRestBlockCountText->text->content, "8");
  EXPECT_EQ(s().spotTf->localPosition,
            (platform::Vec3{s().PointPosition(0).x, s().PointPosition(0).y, 490}));
  EXPECT_FALSE(StoneEnabled(0));
  EXPECT_EQ(device().audio.played.front(), "place");

  // Me has placed eight, so one more makes nine and hides that counter; the opponent's five leave
  // 4 on view.
  Position("........................", {1, 1, 0, 8}, {2, 1, 0, 5}, true);
  s().ClickBoard(20);
  EXPECT_FALSE(s().meRestBlockCountText->activeSelf);
  EXPECT_TRUE(s().opponentRestBlockCountText->activeSelf);
  EXPECT_EQ(s().opponentRestBlockCountText->text->content, "4");
}

TEST_F(Moves, MoveKeepsTheStoneObjectAndAppendsOneToken) {
  Open(kOffline1vs1, {1});
  Game staged = Staged("1.......................", {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  staged.sRecord = "t1-p-0";
  s().StageGame(staged);
  BlockHandler* stone = s().bdhList[0]->bh;
  s().MoveBlock(0, 1);
  EXPECT_EQ(s().bdhList[0]->bh, nullptr);
  EXPECT_EQ(s().bdhList[1]->bh, stone);
  EXPECT_EQ(stone->blockIndex, 1);
  EXPECT_EQ(s().game.sRecord, "t1-p-0,m-v-0-1");
  // State, handler and record are checked before the wait, since they change at once; the stone's
  // position is read only after it has had time to arrive.
  device().Wait(0.5);
  platform::Vec3 target = s().PointPosition(1);
  EXPECT_EQ(stone->node().localPosition, (platform::Vec3{target.x, target.y, 500}));
  EXPECT_EQ(s().spotTf->localPosition, (platform::Vec3{target.x, target.y, 490}));
  // Both ends of the move stay marked until the next placement.
  platform::Vec3 from = s().PointPosition(0);
  EXPECT_TRUE(s().spotFromTf->activeSelf);
  EXPECT_EQ(s().spotFromTf->localPosition, (platform::Vec3{from.x, from.y, 490}));
  Position("1.......................", {1, 1, 0, 1}, {2, 1, 0, 0}, true);
  s().ClickBoard(5);
  EXPECT_FALSE(s().spotFromTf->activeSelf) << "a placement has one end";
}

TEST_F(Moves, RemovalKeepsCountsAndClearsOnlyTheRemoversStep) {
  Open(kOffline1vs1, {1});
  // Both sides have a removal due, so it shows that only the one who removes has it cleared.
  Game staged = Staged("2.1.....................", {1, 1, 1, 4}, {2, 1, 1, 4}, true);
  staged.sRecord = "t1-p-2";
  s().StageGame(staged);
  s().RemoveBlock(0);
  EXPECT_EQ(s().BlockColorAt(0), 0);
  EXPECT_EQ(s().game.meRemoveStep, 0);
  EXPECT_EQ(s().game.opponentRemoveStep, 1);
  // The counts are of stones placed, not of stones on the board, so a removal leaves them at 4.
  EXPECT_EQ(s().game.meBlockCount, 4);
  EXPECT_EQ(s().game.opponentBlockCount, 4);
  EXPECT_EQ(s().game.sRecord, "t1-p-2,m-r-0");
  EXPECT_NE(app().Find("RemoveEffect"), nullptr);
  EXPECT_EQ(device().audio.played.front(), "remove");
}

TEST_F(Moves, HandOverMovesTheTurnMarkersAndNameColours) {
  Open(kOffline1vs1, {1});
  s().MakeOpponentTurn();
  EXPECT_FALSE(s().game.meTurn);
  EXPECT_EQ(s().turnSignImageRtf->rect->anchorMin.x, 1);
  // The two sides mirror each other: anchored at 1 with -220 for the opponent, at 0 with 220 for
  // me.
  EXPECT_EQ(s().turnSignImageRtf->rect->anchoredPosition, (platform::Vec3{-220, -200, 0}));
  EXPECT_EQ(s().remainedSecondMaskImageRtf->rect->anchoredPosition,
            (platform::Vec3{-220, -350, 0}));
  EXPECT_EQ(s().meText->text->color.r, 0.5f);
  s().MakeMeTurn();
  EXPECT_TRUE(s().game.meTurn);
  EXPECT_EQ(s().turnSignImageRtf->rect->anchorMax.x, 0);
  EXPECT_EQ(s().remainedSecondMaskImageRtf->rect->anchoredPosition, (platform::Vec3{220, -350, 0}));
  EXPECT_EQ(s().opponentText->text->color.r, 0.5f);
  EXPECT_EQ(s().meText->text->color.r, 1);
}

struct NamesCase {
  int mode;
  const char* me;
  const char* opponent;
};

TEST_F(Moves, SideNamesFollowTheMode) {
  const NamesCase cases[] = {{kOffline1vsAI, "You", "Computer"}, {kOffline1vs1, "Blue", "Red"}};
  for (const auto& c : cases) {
    Open(c.mode, {1});
    EXPECT_EQ(s().meText->text->content, c.me) << "mode " << c.mode;
    EXPECT_EQ(s().opponentText->text->content, c.opponent) << "mode " << c.mode;
  }
}

TEST_F(Moves, ColliderSwitchTouchesOnlyOneColour) {
  Open(kOffline1vs1, {1});
  // Colour 1 stands on 0 and 3, colour 2 on 1 and 4, so switching on colour 2 must leave 0 and 3
  // off.
  Position("12.12...................", {1, 2, 0, 9}, {2, 2, 0, 9}, true);
  s().EnableOrDisableEqualColorBlockColliders(2, true);
  EXPECT_FALSE(StoneEnabled(0));
  EXPECT_TRUE(StoneEnabled(1));
  EXPECT_FALSE(StoneEnabled(3));
  EXPECT_TRUE(StoneEnabled(4));
}

}  // namespace
}  // namespace morris
