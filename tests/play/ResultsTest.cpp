/*
 * Plays out the end of a game on the play screen and what surrounds it: the result card with its
 * counters, pictures and effect, the confirmation panel behind the back key, the ways out, and
 * toasts. The tests open a mode through the fixture, set whose turn it is where that matters, call
 * the manager's result methods directly and read back nodes, preferences, sounds and ad state.
 * Tests that loop over cases open the screen again in each round and count on starting with empty
 * preferences and an empty sound log.
 */
#include "Gui/AdManager.h"
#include "Play/WinCounters.h"
#include "PlayFixture.h"
#include "platform/DrawList.h"

namespace morris {
namespace {

class Results : public PlayScreenTest {
 protected:
  // Looked up afresh on each call, which lets the leaving test go on reading the manager after the
  // title has replaced the play screen.
  AdManager& ads() { return *app().Find("AdManager")->Get<AdManager>(); }
  int Played(const std::string& clip) {
    const auto& p = device().audio.played;
    return int(std::count(p.begin(), p.end(), clip));
  }
};

// meTurn is the side to act when the result comes. In the two-player mode it picks the colour
// credited, so a win with meTurn false is still "You Win!" but raises Red's counter.
struct CounterCase {
  int mode;
  bool meTurn, win;
  const char* key;
  const char* text;
};

TEST_F(Results, EachResultRaisesItsModesCounterOnce) {
  const CounterCase cases[] = {
      {kOffline1vsAI, true, true, "Offline1vsAIWinCount", "You Win!"},
      {kOffline1vsAI, false, false, "Offline1vsAILoseCount", "You Lose!"},
      {kOffline1vs1, true, true, "Offline1vs1BlueWinCount", "You Win!"},
      {kOffline1vs1, false, true, "Offline1vs1RedWinCount", "You Win!"},
      {kOnlineAnyone, true, false, "OnlineAnyoneLoseCount", "You Lose!"},
      {kOnlineFriend, true, true, "OnlineFriendWinCount", "You Win!"},
  };
  for (const auto& c : cases) {
    Open(c.mode, {1});
    StageTurn(c.meTurn);
    c.win ? s().ShowWinResult() : s().ShowLoseResult();
    c.win ? s().ShowWinResult() : s().ShowLoseResult();  // a second result changes nothing
    // After a win this is the opposite result, which would show as a changed title or a second
    // sound; after a loss it is one more repeat.
    s().ShowLoseResult();
    EXPECT_EQ(Text("Canvas3/ResultPanel/ResultText"), c.text) << c.key;
    EXPECT_EQ(app().prefs().GetInt(c.key), 1) << c.key;
    // The rounds raise six different keys, so one key in total also proves that nothing was
    // carried over from the round before.
    EXPECT_EQ(app().prefs().All().size(), 1u) << c.key;
    EXPECT_EQ(Played(c.win ? "win" : "lose"), 1);
    EXPECT_EQ(app().Find("Canvas3/ResultPanel/ResultBanner")->picture->name,
              c.win ? "result_win" : "result_lose");
    EXPECT_NE(app().Find(c.win ? "WinEffect" : "LoseEffect"), nullptr);
  }
}

struct CardCase {
  int mode;
  bool meTurn, win;
  const char* winnerStone;  // "" when none is shown
  const char* score;        // the two counts stored before were 2 and 4
  const char* names;
};

// The counts start at 2 and 4, own side first. A win for the own side gives "3 – 4"; a loss, or a
// Red win in the two-player mode, gives "2 – 5".
TEST_F(Results, CardShowsTheWinningColourAndBothCountsAfterTheGame) {
  const CardCase cases[] = {
      {kOffline1vs1, true, true, "stone_blue", "3 – 4", "Blue Red"},
      {kOffline1vs1, false, true, "stone_red", "2 – 5", "Blue Red"},
      {kOffline1vsAI, true, true, "", "3 – 4", "You Computer"},
      {kOffline1vsAI, false, false, "", "2 – 5", "You Computer"},
      {kOnlineAnyone, true, false, "", "2 – 5", "You Opponent"},
      {kOnlineFriend, true, true, "", "3 – 4", "You Opponent"},
  };
  for (const auto& c : cases) {
    Open(c.mode, {1});
    std::string where = std::string(c.names) + (c.win ? " win" : " loss");
    ShownCounterKeys keys = ShownCounters(c.mode);
    // Stored after Open, because opening starts from empty preferences. The card must therefore
    // use the count as it stands after opening.
    app().prefs().SetInt(keys.me, 2);
    // An empty key means the mode keeps no opponent count in the preferences, so the number is put
    // into the manager's field instead.
    if (keys.opponent.empty()) {
      s().opponentWinCount = 4;  // as the other device sent it
    } else {
      app().prefs().SetInt(keys.opponent, 4);
    }
    // Colour 1 for the own side is what makes its score stone blue and the other one red in every
    // row.
    s().SetBlockColor(1);
    StageTurn(c.meTurn);
    c.win ? s().ShowWinResult() : s().ShowLoseResult();
    // A hidden image reads as "", the same value the table uses for no winner stone, so one
    // comparison covers both visibility and picture.
    auto shown = [&](const char* element) {
      const platform::Node& image = *s().resultPanel->Child(element);
      return image.activeSelf ? image.picture->name : std::string();
    };
    EXPECT_EQ(shown("WinnerStoneLeft"), c.winnerStone) << where;
    EXPECT_EQ(shown("WinnerStoneRight"), c.winnerStone) << where;
    EXPECT_EQ(Text("Canvas3/ResultPanel/ScoreText"), c.score) << where;
    EXPECT_EQ(Text("Canvas3/ResultPanel/MeScoreName") + " " +
                  Text("Canvas3/ResultPanel/OpponentScoreName"),
              c.names);
    EXPECT_EQ(shown("MeScoreStone"), "stone_blue") << where;
    EXPECT_EQ(shown("OpponentScoreStone"), "stone_red") << where;
  }
}

TEST_F(Results, TwoPlayerCardNamesTheWinningColourUnderItsTitle) {
  const std::pair<bool, const char*> cases[] = {{true, "Blue"}, {false, "Red"}};
  for (const auto& [blueWins, name] : cases) {
    Open(kOffline1vs1, {1});
    s().game.meTurn = blueWins;
    s().ShowWinResult();
    EXPECT_TRUE(app().Find("Canvas3/ResultPanel/WinnerName")->activeSelf);
    EXPECT_EQ(Text("Canvas3/ResultPanel/WinnerName"), name);
  }
  Open(kOffline1vsAI, {1});
  s().game.meTurn = true;
  s().ShowWinResult();
  EXPECT_FALSE(app().Find("Canvas3/ResultPanel/WinnerName")->activeSelf) << "the win is yours";
}

TEST_F(Results, HoldingTheCardShowsTheBoardBehindIt) {
  Open(kOffline1vs1, {1});
  s().game.meTurn = true;
  s().ShowWinResult();
  platform::Vec2 ribbon = device().ScreenPointOf(*app().Find("Canvas3/ResultPanel/ResultBanner"));
  app().PointerDown(ribbon);
  // A frame passes between each pointer event and its check. While held, any opacity below 0.5
  // will do, but after release it must be back at exactly 1.
  device().Frame();
  EXPECT_LT(s().resultPanel->opacity, 0.5f);
  app().PointerUp(ribbon);
  device().Frame();
  EXPECT_EQ(s().resultPanel->opacity, 1);
  // Pressing and releasing on the card must not dismiss it.
  EXPECT_TRUE(ResultShown());
}

TEST_F(Results, EffectIsDrawnInFrontOfTheCard) {
  for (bool win : {true, false}) {
    Open(kOffline1vsAI, {1});
    win ? s().ShowWinResult() : s().ShowLoseResult();
    device().Frame();  // the burst's particles come out at its first step
    std::vector<platform::DrawCommand> frame = platform::BuildDrawList(app());
    auto named = [&](const std::string& picture) {
      return std::find_if(frame.begin(), frame.end(),
                          [&](const auto& c) { return c.picture == picture; });
    };
    auto card = named("result_card"), particle = named("particle");
    // A picture that is missing gives end(), and the distances computed below would then mean
    // nothing, so the test stops here.
    ASSERT_NE(card, frame.end());
    ASSERT_NE(particle, frame.end()) << win;
    EXPECT_GT(particle - card, 0) << win;
    // Looks for the first command after the burst begins that is not a particle; finding none
    // gives end() and a difference of 0. With 21 commands and particles from 9 on, a text at 15
    // would give 21 - 15 = 6.
    EXPECT_EQ(frame.end() - std::find_if(particle, frame.end(),
                                         [](const auto& c) { return c.picture != "particle"; }),
              0)
        << "nothing of the card drawn over the burst";
  }
}

TEST_F(Results, TwoPlayerLossCountsNothing) {
  Open(kOffline1vs1, {1});
  s().ShowLoseResult();
  // Not even a zero may be written, since a stored key of any value would make All non-empty.
  EXPECT_TRUE(app().prefs().All().empty());
}

TEST_F(Results, InstructionMovesOntoTheResultPanel) {
  Open(kOffline1vs1, {1});
  s().ShowWinResult();
  EXPECT_EQ(s().instrText->parent(), s().resultPanel);
  // The placement the layout gives it, not the room the play screen gave it under the board.
  EXPECT_EQ(s().instrText->rect->anchoredPosition, (platform::Vec3{0, 330, 0}));
  EXPECT_EQ(Instruction(), "");
}

TEST_F(Results, BackKeyTogglesTheConfirmationAndSwapsTheBanners) {
  Open(kOffline1vs1, {1});
  EXPECT_TRUE(ads().adaptiveBannerShown);
  EXPECT_FALSE(ads().recBannerShown);
  device().Back();
  EXPECT_TRUE(s().confirmPanel->activeSelf);
  EXPECT_FALSE(ads().adaptiveBannerShown);
  EXPECT_TRUE(ads().recBannerShown);
  EXPECT_EQ(Played("confirm"), 1);
  device().Back();
  EXPECT_FALSE(s().confirmPanel->activeSelf);
  EXPECT_TRUE(ads().adaptiveBannerShown);
  EXPECT_FALSE(ads().recBannerShown);
  // The third press opens the panel again, so that there is a No button to tap.
  device().Back();
  device().Tap(device().ScreenPointOf(*app().Find("Canvas3/ConfirmPanel/Card/NoButton")));
  EXPECT_FALSE(s().confirmPanel->activeSelf);
}

TEST_F(Results, LeavingGoesToTheTitleWithTheCentreBannerHidden) {
  // Of these draws only 0 brings up the interstitial; 1 and 3 leave it ready for another time.
  for (int draw : {0, 1, 3}) {
    Open(kOffline1vs1, {1});
    device().Back();
    // Forced after the panel is open and just before the tap, so that the draw is there for the
    // Yes button to use.
    device().random.Force({draw});
    device().Tap(device().ScreenPointOf(*app().Find("Canvas3/ConfirmPanel/Card/YesButton")));
    EXPECT_EQ(device().ads.InterstitialState(), draw == 0 ? "showing" : "ready") << draw;
    device().ads.CloseInterstitial();
    device().Frame();
    EXPECT_EQ(app().screenName(), "AppNameScene") << draw;
    EXPECT_FALSE(ads().recBannerShown);
    EXPECT_EQ(Played("click"), 1);
  }
}

TEST_F(Results, AgainReloadsThePlayScreenWithTheNewCounters) {
  Open(kOffline1vs1, {1});
  s().ShowWinResult();
  // The draw for the reloaded screen makes Red begin. The instruction checked below thus proves
  // that a new opening was drawn and the old one not kept.
  device().random.Force({2});
  device().Tap(device().ScreenPointOf(*app().Find("Canvas3/ResultPanel/AgainButton")));
  device().Frame();
  EXPECT_EQ(app().screensOpened(), (std::vector<std::string>{"PlayScene", "PlayScene"}));
  EXPECT_FALSE(ResultShown());
  EXPECT_EQ(Text("MeWinCountText"), "1");
  EXPECT_EQ(Instruction(), "Red : Place stone");
  EXPECT_EQ(s().game.sRecord, "");
}

TEST_F(Results, BoardTakesNoTouchesOnceTheGameIsOver) {
  Open(kOffline1vs1, {1});
  Position(BoardOf({0, 1}, {7, 15, 17}), {1, 1, 0, 8}, {2, 2, 0, 9}, true);
  // Makes the board touchable by hand, so that the refusal has to come from the finished game and
  // not from a panel that ignores touches.
  s().playPanelImg->touchTarget = true;
  Tap(2);
  EXPECT_EQ(s().BlockColorAt(2), 0);
}

// Both toasts use the same node. At 1.5 seconds the first has risen and begun to fade, and the
// second must reset height and alpha at once, with no frame in between.
TEST_F(Results, ANewToastRestartsFromRestAndFullColour) {
  Open(kOffline1vs1, {1});
  s().ShowToast("Impossible");
  device().Wait(1.5);
  EXPECT_GT(s().toastText->rect->anchoredPosition.y, 0);
  EXPECT_LT(s().toastText->text->color.a, 1);
  s().ShowToast("Again");
  EXPECT_EQ(s().toastText->text->content, "Again");
  EXPECT_EQ(s().toastText->rect->anchoredPosition.y, 0);
  EXPECT_EQ(s().toastText->text->color.a, 1);
  // Counted from the second toast's own start, 2.1 seconds outlast it, so the text is cleared and
  // no tween is left on the node.
  device().Wait(2.1);
  EXPECT_EQ(s().toastText->text->content, "");
  EXPECT_NEAR(s().toastText->text->color.g, 130.0 / 255, 1e-6);
  EXPECT_FALSE(app().tweens().IsTweening(*s().toastText));
}

}  // namespace
}  // namespace morris
