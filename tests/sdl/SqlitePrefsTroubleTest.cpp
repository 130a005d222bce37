// The preference store when something is wrong around it: another program holding it locked, a
// full disk, a folder that cannot be written or made, a dangling link, and damage that leaves
// most of it readable. Only damage is set aside; whatever can be read is kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "FaultyDisk.h"
#include "PrefsFolder.h"
#include "platform/sdl/SqlitePrefs.h"
#include "platform/sdl/StoreSalvage.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, PrefValue>>;
using namespace std::chrono_literals;

// Used where the lock is never released, so that test ends soon. The test whose lock is released
// after 0.3 s uses the store's default wait instead, as 50 ms would run out too early.
constexpr auto kShortWait = 50ms;
// Taken from the C library at run time, because the wording of the system's message differs
// between platforms.
const std::string kPermissionDenied = std::strerror(EACCES);

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The report is one line that names `reason` and says where the preferences are kept.
void ExpectKeptInMemory(const SqlitePrefs& prefs, const std::string& reason) {
  // The broken-page test with no room for a fresh store also comes through here, so damaged() has
  // to stay false even for a file that failed its integrity check but was left in place.
  EXPECT_FALSE(prefs.damaged());
  EXPECT_TRUE(Has(prefs.problem(), reason)) << prefs.problem();
  EXPECT_TRUE(Has(prefs.problem(), "in memory")) << prefs.problem();
  EXPECT_FALSE(Has(prefs.problem(), "\n")) << prefs.problem();
}

// What a player has after some games: the sound switch, counters and a stored record.
const Entries kPlayed = {{"AudioOnOff", 0},
                         {"Offline1vsAIWinCount", 3},
                         {"OnlineFriendLoseCount", 2},
                         {"Record1", "t1-p-0,m-p-9,o-p-1"}};

class SqlitePrefsTrouble : public PrefsFolderTest {
 protected:
  void WritePlayed() {
    // This object closes the store when the function returns, so a test can then read the file's
    // bytes, lock it or break a page without a connection of ours still open.
    SqlitePrefs prefs(File());
    for (const auto& [key, value] : kPlayed) {
      // A value that is not an int has to be a string; std::get would throw on anything else and
      // fail the test.
      if (auto number = std::get_if<int>(&value)) {
        prefs.SetInt(key, *number);
      } else {
        prefs.SetString(key, std::get<std::string>(value));
      }
    }
  }
};

// Another program holds the store: the run waits a while, then plays on without it.

TEST_F(SqlitePrefsTrouble, LockedPastTheWait_LeftAloneAndThisRunKeepsToMemory) {
  WritePlayed();
  std::string before = ReadBytes(File());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // EXCLUSIVE takes the lock at once, whereas a plain BEGIN would hold nothing until the first
  // statement that touches the file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  ::testing::internal::CaptureStderr();
  {
    // The inner block destroys prefs before the captured output is fetched, so the count of one
    // line covers opening, the write and closing together.
    SqlitePrefs prefs(File(), kShortWait);
    ExpectKeptInMemory(prefs, "another program holds it locked");
    prefs.SetInt("AudioOnOff", 1);
    EXPECT_EQ(prefs.GetInt("AudioOnOff"), 1);
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // The lock has to be gone before the checks below, since the last of them opens the store again
  // and expects to read it.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(SetAside().empty());
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(SqlitePrefs(File()).All(), kPlayed);
}

TEST_F(SqlitePrefsTrouble, LockedForAMoment_WaitedForAndTheOtherWriteKept) {
  WritePlayed();
  // The pipe tells the parent that the child already holds the lock. Without it the parent could
  // open the store first and never meet the lock.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own connection after the fork, as an SQLite connection must not be
    // carried across one.
    sqlite3* other = nullptr;
    sqlite3_open(File().c_str(), &other);
    sqlite3_exec(other,
                 "BEGIN EXCLUSIVE; UPDATE prefs SET value = 4 WHERE key = 'Offline1vsAIWinCount'",
                 nullptr, nullptr, nullptr);
    (void)!write(ready[1], "x", 1);
    // The lock is held for 300,000 microseconds, 0.3 s, after the parent has been told of it, so
    // the parent's opening falls inside that time.
    usleep(300'000);
    int done = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // _exit skips the exit handlers and the buffered output inherited from the test program. The
    // exit code carries the result of the commit to the parent, which expects a status of 0.
    _exit(done == SQLITE_OK ? 0 : 1);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);

  SqlitePrefs prefs(File());
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);

  EXPECT_EQ(status, 0);
  EXPECT_TRUE(prefs.problem().empty()) << prefs.problem();
  // kPlayed wrote 3 and the child changed it to 4, so reading 4 shows that the store was read
  // after the child's commit.
  EXPECT_EQ(prefs.GetInt("Offline1vsAIWinCount"), 4);
  prefs.SetInt("AudioOnOff", 1);
  // A second object reads the value while the first is still open, so the write must have reached
  // the file and not just memory.
  EXPECT_EQ(SqlitePrefs(File()).GetInt("AudioOnOff"), 1);
}

// A full disk and a folder that cannot be written are no damage.

TEST_F(SqlitePrefsTrouble, FullDisk_NoStoreYet_EachRunInMemoryAndNothingSetAside) {
  FaultyDisk disk(FaultyDisk::Fault::kFull);
  // Repeated runs show that a failed start leaves nothing behind that the next one would take for
  // a damaged store.
  for (int run = 0; run < 3; ++run) {
    ::testing::internal::CaptureStderr();
    SqlitePrefs prefs(File());
    ::testing::internal::GetCapturedStderr();
    ExpectKeptInMemory(prefs, "disk is full");
    prefs.SetInt("AudioOnOff", 1);
    EXPECT_EQ(prefs.GetInt("AudioOnOff"), 1);
  }
  EXPECT_TRUE(SetAside().empty());
}

TEST_F(SqlitePrefsTrouble, FullDisk_StoreRead_FailedWriteReported) {
  WritePlayed();
  // The fault begins after WritePlayed, which needs a working disk to set up the store.
  FaultyDisk disk(FaultyDisk::Fault::kFull);
  ::testing::internal::CaptureStderr();
  SqlitePrefs prefs(File());
  EXPECT_EQ(prefs.All(), kPlayed);
  // Reading needs no space, so nothing is reported until the first write; problem() then changes
  // on an object that opened without trouble.
  EXPECT_TRUE(prefs.problem().empty()) << prefs.problem();
  prefs.SetInt("AudioOnOff", 1);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Has(prefs.problem(), "disk is full")) << prefs.problem();
  EXPECT_FALSE(prefs.damaged());
  EXPECT_TRUE(SetAside().empty());
}

TEST_F(SqlitePrefsTrouble, ReadOnlyFolder_NoStoreYet_InMemoryNamingTheSystemsReason) {
  FaultyDisk disk(FaultyDisk::Fault::kReadOnlyFolder);
  ::testing::internal::CaptureStderr();
  SqlitePrefs prefs(File());
  ::testing::internal::GetCapturedStderr();
  ExpectKeptInMemory(prefs, kPermissionDenied);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SqlitePrefsTrouble, ReadOnlyFolder_StoreRead_FailedWriteNamesTheSystemsReason) {
  WritePlayed();
  FaultyDisk disk(FaultyDisk::Fault::kReadOnlyFolder);
  ::testing::internal::CaptureStderr();
  SqlitePrefs prefs(File());
  EXPECT_EQ(prefs.All(), kPlayed);
  prefs.SetInt("AudioOnOff", 1);
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Has(prefs.problem(), "failed")) << prefs.problem();
  EXPECT_TRUE(Has(prefs.problem(), kPermissionDenied)) << prefs.problem();
  // This is SQLite's text for a result of OK. It would turn up here if the message were fetched
  // after the failed call's error had been replaced.
  EXPECT_FALSE(Has(prefs.problem(), "not an error")) << prefs.problem();
}

// Damage that leaves most of the store readable: what can be read goes into a fresh store.

long PageSize(const std::string& path) {
  // The file header keeps the page size as two bytes, high byte first, at offset 16. Bytes 0x10
  // 0x00 give (16 << 8) | 0 = 4096. The unsigned casts stop a byte of 0x80 or more from turning
  // negative.
  std::string header = ReadBytes(path).substr(16, 2);
  return (long(static_cast<unsigned char>(header[0])) << 8) | static_cast<unsigned char>(header[1]);
}

// Flips a bit of the page's type, so SQLite can no longer read the page.
void BreakPage(const std::string& path, long page) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // Pages count from 1, so page 3 of a store with 4096-byte pages starts at 8192. The type is the
  // first byte on pages after the first; page 1 begins with the file header instead, so it must
  // not be passed here.
  long offset = (page - 1) * PageSize(path);
  file.seekg(offset);
  char type = char(file.get());
  // Reading the byte moved the position on by one, and a file stream also needs a seek between a
  // read and a write.
  file.seekp(offset);
  // Flipping the lowest bit makes an index leaf's 0x0a into 0x0b and a table's interior 0x05 into
  // 0x04, neither of which is a page type.
  file.put(char(type ^ 0x01));
}

// The pages holding the rows of our table (it has no row ids, so its leaves are index leaves).
std::vector<long> OurLeafPages(const std::string& path) {
  std::string bytes = ReadBytes(path);
  long size = PageSize(path);
  std::vector<long> pages;
  // Page 1 is skipped because it starts with the file header, and the bound admits whole pages
  // only.
  for (long page = 2; page * size <= long(bytes.size()); ++page) {
    if (bytes[std::size_t((page - 1) * size)] == 0x0a) pages.push_back(page);
  }
  return pages;
}

// The number of cells a b-tree page holds: one row each on a leaf of our table.
int CellsOn(const std::string& path, long page) {
  std::string bytes = ReadBytes(path);
  // The cell count is two bytes, high byte first, at offset 3 of the page's header: 0x00 0x23
  // means 35 cells.
  auto at = std::size_t((page - 1) * PageSize(path) + 3);
  return (std::uint8_t(bytes[at]) << 8) | std::uint8_t(bytes[at + 1]);
}

long RootPage(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &query, nullptr);
  sqlite3_bind_text(query, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  // An unknown table gives 0, which is no page number, so callers must name a table that exists.
  long root = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
  // The statement has to be finalized first, because sqlite3_close refuses to close a connection
  // that still has one.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return root;
}

// kPlayed and two hundred stored games, enough for several pages.
Entries ManyEntries() {
  Entries entries = kPlayed;
  for (int i = 0; i < 200; ++i) {
    // Starting at 1000 keeps the names at four digits, Saved1000 to Saved1199, so their text order
    // is also their number order and they sort after kPlayed.
    entries.emplace_back("Saved" + std::to_string(1000 + i), std::string(100, 'm'));
  }
  return entries;
}

class SqlitePrefsSalvage : public SqlitePrefsTrouble {
 protected:
  // A store of ManyEntries() with one page of our table in the middle broken; lost_ the rows
  // that page held.
  void WriteWithBrokenPage() {
    {
      // The store is closed at the end of this block, before its pages are read and broken
      // directly in the file.
      SqlitePrefs prefs(File());
      std::vector<std::pair<std::string, std::string>> games;
      for (const auto& [key, value] : ManyEntries()) {
        if (auto text = std::get_if<std::string>(&value)) games.emplace_back(key, *text);
      }
      prefs.SetStrings(games);
      for (const auto& [key, value] : kPlayed) {
        if (auto number = std::get_if<int>(&value)) prefs.SetInt(key, *number);
      }
    }
    std::vector<long> leaves = OurLeafPages(File());
    // With three leaves or more, the one at size / 2 is neither the first nor the last in the
    // file: three leaves give index 1.
    ASSERT_GE(leaves.size(), 3u);
    lost_ = CellsOn(File(), leaves[leaves.size() / 2]);
    ASSERT_GT(lost_, 0);
    BreakPage(File(), leaves[leaves.size() / 2]);
  }

  // Every row but the broken page's is there, both ends included, every value as written.
  void ExpectAllButOnePage(const Entries& salvaged) const {
    ASSERT_FALSE(salvaged.empty());
    Entries all = ManyEntries();
    std::sort(all.begin(), all.end());
    // There are 204 entries, so a broken page with 30 cells must leave 174.
    EXPECT_EQ(salvaged.size(), all.size() - std::size_t(lost_));
    // std::includes needs both ranges sorted. Here all is sorted explicitly, while salvaged relies
    // on All() returning entries in key order.
    EXPECT_TRUE(std::includes(all.begin(), all.end(), salvaged.begin(), salvaged.end()));
    EXPECT_TRUE(std::includes(salvaged.begin(), salvaged.end(), kPlayed.begin(), kPlayed.end()));
    EXPECT_EQ(salvaged.back(), all.back());
  }

  // Set by WriteWithBrokenPage, which has to run before ExpectAllButOnePage.
  int lost_ = 0;
};

TEST_F(SqlitePrefsSalvage, BrokenPageOfAnotherTable_EveryEntryKeptInAFreshStore) {
  WritePlayed();
  // The 300 rows of 200 digits come to 60,000 characters, so the table spreads over many pages of
  // the usual size and breaking its root cuts off its rows, while prefs keeps its own pages.
  Exec(File(),
       "CREATE TABLE notes (text TEXT);"
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
       "INSERT INTO notes SELECT printf('%0200d', i) FROM n");
  BreakPage(File(), RootPage(File(), "notes"));
  // Taken after the break, so the comparison below shows that the file was set aside byte for
  // byte, without a repair.
  std::string damaged = ReadBytes(File());

  ::testing::internal::CaptureStderr();
  {
    SqlitePrefs prefs(File());
    EXPECT_TRUE(prefs.damaged());
    EXPECT_EQ(prefs.All(), kPlayed);
    EXPECT_TRUE(Has(prefs.problem(), "integrity check")) << prefs.problem();
    EXPECT_TRUE(Has(prefs.problem(), "4 entries that could be read were kept")) << prefs.problem();
    EXPECT_EQ(ReadBytes(prefs.setAsidePath()), damaged);
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  // The second opening must find a healthy store: no problem to report and no further file set
  // aside.
  SqlitePrefs reopened(File());
  EXPECT_TRUE(reopened.problem().empty()) << reopened.problem();
  EXPECT_EQ(reopened.All(), kPlayed);
  EXPECT_EQ(SetAside(), std::vector<std::string>{"prefs.db.damaged"});
}

TEST_F(SqlitePrefsSalvage, ValuesTheStoreNeverWrites_AreLeftBehind) {
  WritePlayed();
  // The schema keeps names as text; values may be anything but a whole number or text is not ours.
  Exec(File(), "INSERT INTO prefs VALUES ('Blob', x'00'), ('Fraction', 1.5)");
  EXPECT_EQ(ReadableEntries(File()), kPlayed);
}

TEST_F(SqlitePrefsSalvage, BrokenPageOfOurTable_OnlyThatPageLost) {
  WriteWithBrokenPage();
  Entries salvaged;
  {
    ::testing::internal::CaptureStderr();
    SqlitePrefs prefs(File());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prefs.damaged());
    salvaged = prefs.All();
  }
  ExpectAllButOnePage(salvaged);
  // The fresh store on disk must hold the same rows the damaged run had in memory.
  EXPECT_EQ(SqlitePrefs(File()).All(), salvaged);
}

TEST_F(SqlitePrefsSalvage, BrokenPageWhereNoFreshStoreFits_ReadableEntriesInMemoryFileLeftAlone) {
  const std::vector<std::pair<FaultyDisk::Fault, std::string>> faults = {
      {FaultyDisk::Fault::kReadOnlyFolder, kPermissionDenied},
      {FaultyDisk::Fault::kFull, "disk is full"}};
  for (const auto& [fault, reason] : faults) {
    SCOPED_TRACE(reason);
    // Both rounds use the same folder, so it is emptied first. The previous round's disk object is
    // gone by then, so clearing and writing are not subject to its fault.
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    WriteWithBrokenPage();
    std::string damaged = ReadBytes(File());
    FaultyDisk disk(fault);
    ::testing::internal::CaptureStderr();
    SqlitePrefs prefs(File());
    ::testing::internal::GetCapturedStderr();

    ExpectKeptInMemory(prefs, reason);
    EXPECT_TRUE(Has(prefs.problem(), "integrity check")) << prefs.problem();
    ExpectAllButOnePage(prefs.All());
    prefs.SetInt("AudioOnOff", 1);
    EXPECT_EQ(prefs.GetInt("AudioOnOff"), 1);
    EXPECT_EQ(ReadBytes(File()), damaged);
    // A fresh store that could not be completed must not stay beside the old one.
    EXPECT_FALSE(fs::exists(File() + ".new"));
    EXPECT_TRUE(SetAside().empty());
  }
}

// The store's path itself.

TEST_F(SqlitePrefsTrouble, MissingFolders_Made) {
  std::string file = (directory_ / "new" / "data" / "prefs.db").string();
  SqlitePrefs prefs(file);
  prefs.SetInt("AudioOnOff", 1);
  EXPECT_TRUE(prefs.problem().empty()) << prefs.problem();
  EXPECT_EQ(SqlitePrefs(file).GetInt("AudioOnOff"), 1);
}

TEST_F(SqlitePrefsTrouble, FolderThatCannotBeMade_InMemoryNamingIt) {
  std::ofstream(directory_ / "plain-file") << "x";
  // In the first case the store's own folder is a plain file; in the second that file stands one
  // level higher, so the data folder cannot be created beneath it.
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {directory_ / "plain-file" / "prefs.db", "plain-file is not a folder"},
      {directory_ / "plain-file" / "data" / "prefs.db", "cannot be made"}};
  for (const auto& [file, reason] : cases) {
    ::testing::internal::CaptureStderr();
    SqlitePrefs prefs(file.string());
    ::testing::internal::GetCapturedStderr();
    ExpectKeptInMemory(prefs, reason);
    prefs.SetInt("AudioOnOff", 1);
    EXPECT_EQ(prefs.GetInt("AudioOnOff"), 1);
  }
  EXPECT_EQ(ReadBytes(directory_ / "plain-file"), "x");
}

TEST_F(SqlitePrefsTrouble, DanglingLink_ReportedAndNothingMadeWhereItPoints) {
  fs::path target = directory_ / "moved" / "prefs.db";
  // The target's folder exists and just the file is missing, so opening through the link could
  // create a store there. The checks below make sure that does not happen.
  fs::create_directories(target.parent_path());
  fs::create_symlink(target, File());
  ::testing::internal::CaptureStderr();
  SqlitePrefs prefs(File());
  ::testing::internal::GetCapturedStderr();

  ExpectKeptInMemory(prefs, "a link to " + target.string() + ", which does not exist");
  EXPECT_FALSE(fs::exists(target));
  // fs::exists follows a link and fs::is_symlink does not, so the two checks tell the missing
  // target from the link, which must remain.
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_TRUE(SetAside().empty());
}

}  // namespace
}  // namespace platform::sdl
