// The SQLite preference store: types, durability across reopening, all-or-nothing batches,
// and damaged stores set aside with one report of one line that names the reason.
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

// The tests write through one SqlitePrefs and often read back through another on the same file,
// since only the second shows what reached the disk. Each test has its own folder from the base
// fixture. For damage, MakeDamaged prepares the path, DamagedStore opens it, and kDamages supplies
// the reason the report must contain. Messages on stderr are captured, both to count them and to
// keep the test output readable.
class SqlitePrefsTest : public PrefsFolderTest {};

TEST_F(SqlitePrefsTest, Values_KeepTheirTypes) {
  SqlitePrefs prefs(File());
  prefs.SetInt("Count", 42);
  prefs.SetString("Digits", "42");
  prefs.SetString("Empty", "");
  prefs.SetInt("Negative", -7);

  EXPECT_EQ(prefs.GetInt("Count"), 42);
  // A value read as the other type gives that type's default and is not converted: the text "42"
  // reads as 0, the number 42 as "".
  EXPECT_EQ(prefs.GetString("Count"), "");
  EXPECT_EQ(prefs.GetString("Digits"), "42");
  EXPECT_EQ(prefs.GetInt("Digits"), 0);
  // An empty text is a stored value, and HasKey is what tells it from a missing key.
  EXPECT_TRUE(prefs.HasKey("Empty"));
  EXPECT_EQ(prefs.GetInt("Negative"), -7);
  // The vectors are compared in order, so All() has to return the entries sorted by key, as they
  // are listed here.
  EXPECT_EQ(prefs.All(),
            (Entries{{"Count", 42}, {"Digits", "42"}, {"Empty", ""}, {"Negative", -7}}));
  EXPECT_TRUE(prefs.problem().empty());
}

TEST_F(SqlitePrefsTest, MissingKey_ReadsZeroOrEmpty) {
  SqlitePrefs prefs(File());
  EXPECT_FALSE(prefs.HasKey("AudioOnOff"));
  EXPECT_EQ(prefs.GetInt("AudioOnOff"), 0);
  EXPECT_EQ(prefs.GetString("Record1"), "");
}

TEST_F(SqlitePrefsTest, Overwrite_ReplacesValueAndType) {
  SqlitePrefs prefs(File());
  prefs.SetInt("Key", 1);
  prefs.SetInt("Key", 2);
  EXPECT_EQ(prefs.GetInt("Key"), 2);
  prefs.SetString("Key", "two");
  // The text took the place of the number, so there is no old 2 left to find under the same key.
  EXPECT_EQ(prefs.GetInt("Key"), 0);
  EXPECT_EQ(prefs.All(), (Entries{{"Key", "two"}}));
}

TEST_F(SqlitePrefsTest, Reopened_KeepsEveryWrite) {
  {
    SqlitePrefs prefs(File());
    prefs.SetInt("AudioOnOff", 0);
    prefs.SetString("Record1", "1p0,2p21");
    prefs.SetStrings({{"Record2", "a"}, {"Record3", "b"}});
  }
  SqlitePrefs reopened(File());
  EXPECT_EQ(
      reopened.All(),
      (Entries{{"AudioOnOff", 0}, {"Record1", "1p0,2p21"}, {"Record2", "a"}, {"Record3", "b"}}));
  EXPECT_FALSE(reopened.damaged());
  EXPECT_TRUE(reopened.problem().empty());
}

TEST_F(SqlitePrefsTest, BatchFailingMidway_WritesNothingAndStoreStaysUsable) {
  SqlitePrefs prefs(File());
  prefs.SetString("Record1", "old");
  ::testing::internal::CaptureStderr();
  // An empty key is refused by the store, after the first entry was already written.
  prefs.SetStrings({{"Record1", "new"}, {"", "bad"}, {"Record3", "c"}});
  std::string said = ::testing::internal::GetCapturedStderr();

  // "Record1" is back at its old value although its write came before the refused one: the batch
  // is undone as a whole.
  EXPECT_EQ(prefs.All(), (Entries{{"Record1", "old"}}));
  EXPECT_FALSE(prefs.problem().empty());
  EXPECT_NE(said.find("failed"), std::string::npos);
  prefs.SetString("Record2", "after");
  // A second connection sees only what was committed, so this also shows that the failed batch
  // left no transaction open to hold back the later write.
  EXPECT_EQ(SqlitePrefs(File()).All(), (Entries{{"Record1", "old"}, {"Record2", "after"}}));
}

// Ways a store can be found damaged; each leaves `path` holding something that is no store.
enum class Damage { kGarbage, kTorn, kForeignTable, kOtherTablesOnly, kDirectory };

void MakeDamaged(Damage damage, const std::string& path) {
  switch (damage) {
    case Damage::kGarbage:
      std::ofstream(path, std::ios::binary) << std::string(3000, '\x5a') << "not a database";
      break;
    case Damage::kTorn: {
      {
        SqlitePrefs prefs(path);
        // The values alone take 200 * 100 = 20,000 bytes, so cutting the file to 5,096 bytes loses
        // most of its pages. The inner block closes the store before the cut.
        for (int i = 0; i < 200; ++i)
          prefs.SetString("Key" + std::to_string(i), std::string(100, 'x'));
      }
      fs::resize_file(path, 4096 + 1000);
      break;
    }
    case Damage::kForeignTable: {
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      // The table has our name but not our columns, so the trouble appears only when its values
      // are asked for.
      sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      break;
    }
    case Damage::kOtherTablesOnly:
      // This is a sound database that belongs to something else; it must be set aside, not have
      // our table added to it.
      Exec(path, "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('someone else')");
      break;
    case Damage::kDirectory:
      // The folder inside makes this one non-empty, so a plain remove could not clear it out of
      // the way.
      fs::create_directories(fs::path(path) / "inside");
      break;
  }
}

// A way of damage, its test name and what the report must name as the reason.
struct DamageCase {
  Damage damage;
  std::string name;
  std::string reason;
};

void PrintTo(const DamageCase& damage, std::ostream* os) { *os << damage.name; }

// The first three reasons are parts of SQLite's own messages; the last two are the store's
// wording. Changing either wording means changing it here.
const DamageCase kDamages[] = {
    {Damage::kGarbage, "Garbage", "file is not a database"},
    {Damage::kTorn, "Torn", "malformed"},
    {Damage::kForeignTable, "ForeignTable", "no such column: value"},
    {Damage::kOtherTablesOnly, "OtherTablesOnly", "only tables that are not ours"},
    {Damage::kDirectory, "Directory", "a folder"},
};

// SqlitePrefsTest is an ordinary fixture, so the parameter comes in through WithParamInterface.
class DamagedStore : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, Opened_SetAsideReportedOnceAndStartsWithDefaults) {
  MakeDamaged(GetParam().damage, File());
  bool wasFile = fs::is_regular_file(File());
  // Read before the store is opened, because opening moves the file away. A folder has no bytes to
  // compare.
  std::string original = wasFile ? ReadBytes(File()) : "";

  ::testing::internal::CaptureStderr();
  {
    SqlitePrefs prefs(File());
    EXPECT_TRUE(prefs.damaged());
    EXPECT_EQ(prefs.GetInt("AudioOnOff"), 0);
    EXPECT_TRUE(prefs.All().empty());
    prefs.SetInt("AudioOnOff", 1);
    EXPECT_NE(prefs.problem().find(prefs.setAsidePath()), std::string::npos);
    EXPECT_NE(prefs.problem().find(GetParam().reason), std::string::npos) << prefs.problem();
    // "not an error" is SQLite's text for success; finding it would mean that the message was
    // fetched after the failing call's error was gone.
    EXPECT_EQ(prefs.problem().find("not an error"), std::string::npos) << prefs.problem();
    if (wasFile) {
      EXPECT_EQ(ReadBytes(prefs.setAsidePath()), original);
    }
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  // One line break means one report, even though a value was written after the damage was found.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  SqlitePrefs reopened(File());
  EXPECT_FALSE(reopened.damaged());
  // The 1 was written after the damage was found, so it must have gone into a fresh store at the
  // original path.
  EXPECT_EQ(reopened.GetInt("AudioOnOff"), 1);
}

// The lambda makes each damage's name part of its test's name, so the names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(SqlitePrefs, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

TEST_F(SqlitePrefsTest, NoFolderCanHoldStore_KeepsPreferencesInMemory) {
  std::ofstream(directory_ / "plain-file") << "x";
  ::testing::internal::CaptureStderr();
  // The parent of this path is a file, so neither the folder nor the store can be made.
  SqlitePrefs prefs((directory_ / "plain-file" / "prefs.db").string());
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(prefs.damaged());
  EXPECT_NE(prefs.problem().find("memory"), std::string::npos);
  EXPECT_FALSE(said.empty());
  prefs.SetInt("AudioOnOff", 1);
  EXPECT_EQ(prefs.GetInt("AudioOnOff"), 1);
}

}  // namespace
}  // namespace platform::sdl
