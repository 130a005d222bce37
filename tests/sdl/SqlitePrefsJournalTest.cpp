// What SQLite finds beside the store when it opens it: the store's own journal of a write that
// was cut off is played back, another database's journal or write-ahead log never is.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "PrefsFolder.h"
#include "platform/sdl/SqlitePrefs.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, PrefValue>>;

const Entries kOurs = {{"AudioOnOff", 0}, {"Record1", "t1-p-0,o-p-9,m-p-1"}};
const Entries kTheirs = {{"AudioOnOff", 1}, {"Record1", "m-p-5,o-p-6"}};

void Write(const std::string& file, const Entries& entries) {
  SqlitePrefs prefs(file);
  for (const auto& [key, value] : entries) {
    if (auto number = std::get_if<int>(&value)) {
      prefs.SetInt(key, *number);
    } else {
      prefs.SetString(key, std::get<std::string>(value));
    }
  }
}

void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class SqlitePrefsJournal : public PrefsFolderTest {
 protected:
  // The store's files as a crash would leave them: a write too big for the cache has begun to
  // reach the file, its journal beside it. Returns the journal's bytes; the write is then undone.
  static std::pair<std::string, std::string> CutOffWrite(const std::string& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA cache_size = 10; BEGIN;"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO prefs SELECT 'Saved' || i, "
                           "printf('%0500d', i) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    std::pair<std::string, std::string> files{ReadBytes(file), ReadBytes(file + "-journal")};
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return files;
  }

  // The store opens with its own entries and says once what it found beside it and where it
  // was moved; the next run finds nothing.
  void ExpectSetAside(const std::string& what, const std::string& found, const std::string& bytes) {
    std::string aside = found + ".foreign";
    ::testing::internal::CaptureStderr();
    {
      SqlitePrefs prefs(File());
      EXPECT_EQ(prefs.All(), kOurs);
      std::string said = what + " " + fs::path(found).filename().string() + " is not this store's";
      EXPECT_NE(prefs.problem().find(said), std::string::npos) << prefs.problem();
      EXPECT_NE(prefs.problem().find("moved to " + aside), std::string::npos) << prefs.problem();
      EXPECT_FALSE(prefs.damaged());
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(aside), bytes);
    SqlitePrefs reopened(File());
    EXPECT_EQ(reopened.problem(), "");
    EXPECT_EQ(reopened.All(), kOurs);
  }
};

TEST_F(SqlitePrefsJournal, OwnJournalOfACutOffWrite_PlayedBack) {
  Write(File(), kOurs);
  auto [store, journal] = CutOffWrite(File());
  ASSERT_NE(store, ReadBytes(File())) << "the cut-off write did not reach the file";
  std::string crashed = (directory_ / "crashed.db").string();
  Put(crashed, store);
  Put(crashed + "-journal", journal);

  SqlitePrefs prefs(crashed);
  EXPECT_EQ(prefs.problem(), "");
  EXPECT_EQ(prefs.All(), kOurs);
  EXPECT_FALSE(fs::exists(crashed + "-journal.foreign"));
}

TEST_F(SqlitePrefsJournal, JournalOfAnotherStore_SetAsideUnapplied) {
  std::string other = (directory_ / "other.db").string();
  Write(other, kTheirs);
  std::string journal = CutOffWrite(other).second;
  Write(File(), kOurs);
  Put(File() + "-journal", journal);
  ExpectSetAside("the journal", File() + "-journal", journal);
}

TEST_F(SqlitePrefsJournal, WriteAheadLogOfAnotherDatabase_SetAsideUnapplied) {
  std::string other = (directory_ / "other.db").string();
  Write(other, kTheirs);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode = WAL; UPDATE prefs SET value = 'o-p-1' "
                         "WHERE key = 'Record1'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::string wal = ReadBytes(other + "-wal");
  sqlite3_close(db);
  ASSERT_FALSE(wal.empty());
  Write(File(), kOurs);
  Put(File() + "-wal", wal);
  ExpectSetAside("the write-ahead log", File() + "-wal", wal);
}

}  // namespace
}  // namespace platform::sdl
