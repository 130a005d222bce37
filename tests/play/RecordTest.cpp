/*
 * Follows a game record from the taps that write it to the slots that keep it and the parser that
 * reads it back. The fixture tests play in the scene and leave through the confirmation, which may
 * push the record into the store; the others work on an in-memory store or on plain text. Slot 1
 * holds the newest record and slot 16 the oldest, and a record's information and check move down
 * together with it.
 */
#include "Play/GameRecord.h"
#include "Play/RecordInfo.h"
#include "PlayFixture.h"

namespace morris {
namespace {

class Records : public PlayScreenTest {
 protected:
  std::string Slot(int n) { return app().prefs().GetString(RecordSlotKey(n)); }
  // The draw has to be forced before the way out begins: 1 leaves without the full-screen
  // advertisement, 0 goes through it. Back opens the confirmation whose Yes button is tapped, so
  // no stone may be picked up, or Back would only put it down.
  void Leave(int interstitialDraw = 1) {
    device().random.Force({interstitialDraw});
    device().Back();
    device().Tap(device().ScreenPointOf(*app().Find("Canvas3/ConfirmPanel/Card/YesButton")));
    // The full-screen advertisement of an exit drawn through it is closed at once.
    device().ads.CloseInterstitial();
    device().Frame();
  }
};

TEST_F(Records, TapsWriteTheRedBeginsExample) {
  Open(kOffline1vs1, {2});
  // Red, the opponent side, begins and fills 0, 1 and 2, a mill, so the sixth tap is Red's too and
  // takes Blue's stone off 9.
  for (int point : {0, 9, 1, 21, 2, 9}) Tap(point);
  EXPECT_EQ(s().game.sRecord, "t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9");
}

TEST_F(Records, FirstTokenNamesTheSideThatBegan) {
  // Between two players the first token gives the colour that began, t1 or t2; against the
  // computer it is m or o like the tokens after it.
  const std::tuple<int, int, const char*> cases[] = {
      {kOffline1vs1, 1, "t1-p-4"}, {kOffline1vs1, 2, "t2-p-4"}, {kOffline1vsAI, 1, "m-p-4"}};
  for (const auto& [mode, draw, record] : cases) {
    Open(mode, {draw});
    Tap(4);
    EXPECT_EQ(s().game.sRecord, record);
  }
  Open(kOffline1vsAI, {2});
  s().ClickBoard(4);  // the computer begins
  EXPECT_EQ(s().game.sRecord, "o-p-4");
}

TEST_F(Records, LeavingBeforeASeventhPlacementStoresNothing) {
  Open(kOffline1vs1, {1});
  app().prefs().SetString("Record1", "m-p-1");
  for (int point : {0, 3, 6, 9, 12, 15, 18, 21, 1, 4, 7, 10}) Tap(point);  // six each, no mill
  Leave();
  EXPECT_EQ(app().screenName(), "AppNameScene");
  EXPECT_EQ(Slot(1), "m-p-1");
  EXPECT_EQ(Slot(2), "");
}

TEST_F(Records, ASeventhPlacementIsStoredInSlotOneAndTheOthersShift) {
  Open(kOffline1vs1, {1});
  // Filling all 16 slots lets the last one show the drop: m-p-16 falls out and m-p-15 takes its
  // place.
  for (int n = 1; n <= 16; ++n)
    app().prefs().SetString(RecordSlotKey(n), "m-p-" + std::to_string(n));
  for (int point : {0, 3, 6, 9, 12, 15, 18, 21, 1, 4, 7, 10, 13}) Tap(point);
  std::string record = s().game.sRecord;
  Leave(0);  // through the full-screen advertisement
  EXPECT_EQ(app().screenName(), "AppNameScene");
  EXPECT_EQ(Slot(1), record);
  EXPECT_EQ(Slot(2), "m-p-1");
  EXPECT_EQ(Slot(16), "m-p-15");
  EXPECT_EQ(app().prefs().GetString("RecordInfo1"), "- 2 2026-12-29 19:40") << "left unfinished";
}

TEST_F(Records, AFinishedGameStoresItsWinnerModeAndTimeBesideItsRecord) {
  // A mill against three stones ends the game: Blue's, then Red's, then the computer's.
  struct Case {
    int mode;
    bool meCloses;
    const char* info;
  };
  const Case cases[] = {{kOffline1vs1, true, "m 2 2026-12-29 07:05"},
                        {kOffline1vs1, false, "o 2 2026-12-29 07:05"},
                        {kOffline1vsAI, false, "o 1 2026-12-29 07:05"}};
  for (const auto& c : cases) {
    Open(c.mode, {1});
    device().system.now = {2026, 12, 29, 7, 5};
    const std::string board =
        c.meCloses ? BoardOf({0, 1, 2}, {7, 15, 17}) : BoardOf({7, 15, 17}, {0, 1, 2});
    Position(board, {1, 2, 0, 9}, {2, 2, 0, 9}, c.meCloses);
    s().game.sRecord = "m-p-0";
    // Point 2 is the end of the mill on 0, 1 and 2, checked as if the stone had just arrived
    // there.
    s().CheckCompletion(2);
    device().Wait(2);
    ASSERT_TRUE(ResultShown()) << c.info;
    Leave();
    EXPECT_EQ(app().prefs().GetString("RecordInfo1"), c.info);
  }
}

TEST(RecordSlots, EachRecordsInformationMovesWithIt) {
  platform::headless::MemoryPrefs prefs;
  PushRecordIntoSlots(prefs, "a", "m 1 2026-01-02 03:04");
  PushRecordIntoSlots(prefs, "b");
  // A push without information leaves slot 1 empty there, so the new record does not take over its
  // predecessor's.
  EXPECT_EQ(prefs.GetString("RecordInfo1"), "");
  EXPECT_EQ(prefs.GetString("RecordInfo2"), "m 1 2026-01-02 03:04");
  // "a" stands in slot 2 after two pushes, so fourteen more bring it to 16, and the push after
  // them drops it.
  for (int n = 0; n < 14; ++n) PushRecordIntoSlots(prefs, std::to_string(n));
  EXPECT_EQ(prefs.GetString("Record16"), "a");
  EXPECT_EQ(prefs.GetString("RecordInfo16"), "m 1 2026-01-02 03:04");
  PushRecordIntoSlots(prefs, "c");
  EXPECT_FALSE(prefs.HasKey("RecordInfo17"));
}

TEST(RecordInfoText, ReadsWhatItWritesAndNothingElse) {
  RecordInfo info{'o', 4, {2027, 1, 9, 23, 59}};
  std::optional<RecordInfo> back = ReadRecordInfo(WriteRecordInfo(info));
  ASSERT_TRUE(back);
  EXPECT_EQ(WriteRecordInfo(*back), "o 4 2027-01-09 23:59");
  // Past the empty text, each line breaks one thing: the winner's letter, the mode, the month, the
  // hour, the end of the text, the missing time.
  const char* const malformed[] = {"",
                                   "x 1 2026-12-29 19:40",
                                   "m 5 2026-12-29 19:40",
                                   "m 1 2026-13-29 19:40",
                                   "m 1 2026-12-29 24:00",
                                   "m 1 2026-12-29 19:40 and more",
                                   "m 1 2026-12-29"};
  for (const char* text : malformed) EXPECT_FALSE(ReadRecordInfo(text)) << text;
}

TEST(RecordSlots, PushShiftsEverySlotAndDropsTheOldest) {
  platform::headless::MemoryPrefs prefs;
  PushRecordIntoSlots(prefs, "a");
  PushRecordIntoSlots(prefs, "b");
  EXPECT_EQ(prefs.GetString("Record1"), "b");
  EXPECT_EQ(prefs.GetString("Record2"), "a");
  EXPECT_EQ(prefs.GetString("Record3"), "");
  // Sixteen pushes replace everything: the first, "0", ends in slot 16 and the last, "15", in slot
  // 1.
  for (int n = 0; n < 16; ++n) PushRecordIntoSlots(prefs, std::to_string(n));
  EXPECT_EQ(prefs.GetString("Record1"), "15");
  EXPECT_EQ(prefs.GetString("Record16"), "0");
  EXPECT_FALSE(prefs.HasKey("Record17"));
}

// Each record carries its check down the slots; a record altered in the store, by a single
// flipped bit anywhere in its text or its check, reads as damaged.
TEST(RecordSlots, ChecksTravelWithTheirRecordsAndCatchEveryFlippedBit) {
  platform::headless::MemoryPrefs prefs;
  const std::string record = "t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9";
  PushRecordIntoSlots(prefs, record);
  PushRecordIntoSlots(prefs, "m-p-3");
  EXPECT_EQ(prefs.GetString("Record2"), record);
  EXPECT_EQ(prefs.GetString("RecordCheck2"), RecordCheck(record));
  EXPECT_FALSE(ReadRecordSlot(prefs, 2).damaged);
  EXPECT_FALSE(ReadRecordSlot(prefs, 3).damaged) << "an empty slot";

  for (const char* key : {"Record2", "RecordCheck2"}) {
    const std::string stored = prefs.GetString(key);
    for (std::size_t at = 0; at < stored.size(); ++at) {
      for (int bit = 0; bit < 8; ++bit) {
        std::string altered = stored;
        altered[at] = char(altered[at] ^ (1 << bit));
        prefs.SetString(key, altered);
        EXPECT_TRUE(ReadRecordSlot(prefs, 2).damaged) << key << " byte " << at << " bit " << bit;
      }
    }
    // Puts the stored value back, so that in the next round the check is altered beside an
    // unaltered record.
    prefs.SetString(key, stored);
  }
  // A damaged record stays damaged as it moves down, instead of getting a fresh check.
  prefs.SetString("Record2", "t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-8");
  PushRecordIntoSlots(prefs, "m-p-4");
  EXPECT_TRUE(ReadRecordSlot(prefs, 3).damaged);
  EXPECT_FALSE(ReadRecordSlot(prefs, 1).damaged);
}

TEST(RecordSlots, RecordStoredWithoutACheck_ReadAsItIs) {
  platform::headless::MemoryPrefs prefs;
  prefs.SetString("Record1", "m-p-3");
  StoredRecord stored = ReadRecordSlot(prefs, 1);
  EXPECT_EQ(stored.text, "m-p-3");
  EXPECT_FALSE(stored.damaged);
}

// `tokens` counts all parts between commas, good or bad, while `wellFormed` counts the good ones
// up to the first bad one. In "m-p-0,o-x-1,m-p-2" that is 3 and 1: the last token is sound but
// comes too late. Empty text is one empty token, so 1 and 0.
struct ParseCase {
  const char* text;
  std::size_t tokens;
  std::size_t wellFormed;
};

TEST(RecordReader, ReportsHowFarARecordIsWellFormed) {
  const ParseCase cases[] = {
      {"t2-p-0,m-p-9,o-p-1,m-p-21,o-p-2,o-r-9", 6, 6},
      {"m-p-0,o-v-4-1", 2, 2},
      {"", 1, 0},
      {"o-v-4-1", 1, 0},       // a move cannot open a game
      {"m-p-0,t1-p-3", 2, 1},  // t1 only opens a game
      {"m-p-0,o-p-24", 2, 1},  // off the board
      {"m-p-0,o-p-07", 2, 1},  // leading zero
      {"m-p-0,o-p-+7", 2, 1},
      {"m-p-0,o-p-", 2, 1},         // missing point
      {"m-p-0,,o-p-1", 3, 1},       // empty token
      {"m-p-0,o-x-1,m-p-2", 3, 1},  // unknown kind
      {"m-p-0,o-v-1", 2, 1},        // move needs two points
      {"m-p-0,o-p-1-2", 2, 1},
      {"m-p-0,", 2, 1},  // trailing comma
      {"m-p-99999999999999999999", 1, 0},
  };
  for (const auto& c : cases) {
    ParsedRecord parsed = ParseRecord(c.text);
    EXPECT_EQ(parsed.tokens.size(), c.tokens) << c.text;
    EXPECT_EQ(parsed.wellFormedCount, c.wellFormed) << c.text;
  }
  auto parsed = ParseRecord("t1-p-3,o-v-4-1");
  EXPECT_TRUE(parsed.WellFormed());
  // A token is kept as the texts between its dashes: side, kind and points, with the points not
  // turned into numbers.
  EXPECT_EQ(parsed.tokens[1], (RecordToken{"o", "v", "4", "1"}));
}

}  // namespace
}  // namespace morris
