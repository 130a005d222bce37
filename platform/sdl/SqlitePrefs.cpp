/*
 * Keeps preferences as rows of one SQLite table, through a single connection and a set of prepared
 * statements that the getters and setters share. Opening runs from path check to journal check to
 * content check, and the verdict decides between using the file, replacing it and falling back to
 * memory. Whichever it is, the same connection and statements serve afterwards, so reads and
 * writes need not know where the data lives. Single writes and batches both end in EndWrite, and
 * the problems met go through Report.
 */
#include "platform/sdl/SqlitePrefs.h"

#include <iostream>
#include <limits>
#include <random>
#include <utility>

#include "platform/sdl/StoreFiles.h"
#include "platform/sdl/StoreJournal.h"
#include "platform/sdl/StorePersistence.h"
#include "platform/sdl/StoreSalvage.h"

namespace platform::sdl {

namespace {

constexpr const char* kInMemory = ":memory:";

// No declared type on value: SQLite then stores ints and texts exactly as given.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL CHECK (length(key) > 0),"
    "  value NOT NULL"
    ") WITHOUT ROWID";

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, std::chrono::milliseconds busyWait)
    : path_(std::move(path)), busyWait_(busyWait) {
  StoreVerdict verdict = CheckStorePath(path_);
  // Must come before Open, because SQLite plays back a journal it finds beside the database while
  // opening it.
  if (verdict.ready()) verdict = ClearForeignJournals();
  if (verdict.ready()) verdict = Open(path_);
  if (verdict.ready()) return;
  // Read before either fallback runs: Replace moves the file away from this path, and both need
  // the entries to start from.
  Entries readable = ReadableEntries(path_);
  if (verdict.kind == StoreVerdict::Kind::kDamaged) {
    Replace(verdict.reason, readable);
  } else {
    KeepInMemory(verdict.reason, readable);
  }
}

SqlitePrefs::~SqlitePrefs() { Close(); }

StoreVerdict SqlitePrefs::ClearForeignJournals() {
  ForeignJournals found = SetAsideForeignJournals(path_);
  if (!found.cleared) return StoreVerdict::Unavailable(found.report);
  if (!found.report.empty()) Report("preferences: beside the store " + path_ + ", " + found.report);
  return {};
}

// A failed open can still leave a handle, which VerdictOnFailure reads for the reason and Close
// then frees. That is why the verdict is taken before closing.
StoreVerdict SqlitePrefs::Open(const std::string& where) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  StoreVerdict verdict = sqlite3_open_v2(where.c_str(), &db_, flags, nullptr) == SQLITE_OK
                             ? Prepare()
                             : VerdictOnFailure(db_);
  if (!verdict.ready()) Close();
  return verdict;
}

// The order matters: the busy wait is set first so that the later steps wait for a lock too, the
// content is judged before the schema could add our table to another program's file, and the
// statements come last because they name that table.
StoreVerdict SqlitePrefs::Prepare() {
  sqlite3_busy_timeout(db_, int(busyWait_.count()));
  if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return VerdictOnFailure(db_);
  }
  StoreVerdict content = CheckContent();
  if (!content.ready()) return content;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return VerdictOnFailure(db_);
  }
  const std::pair<SqliteStatement*, const char*> statements[] = {
      {&select_, "SELECT value FROM prefs WHERE key = ?1"},
      {&selectAll_, "SELECT key, value FROM prefs ORDER BY key"},
      {&upsert_,
       "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"}};
  for (const auto& [statement, sql] : statements) {
    *statement = SqliteStatement(db_, sql);
    if (!statement->ok()) return VerdictOnFailure(db_);
  }
  // Only a store found sound is written to.
  AssignStoreId();
  return {};
}

// Sound pages, and either no tables yet or ours among them.
StoreVerdict SqlitePrefs::CheckContent() {
  SqliteStatement check(db_, "PRAGMA quick_check(1)");
  if (!check.ok() || check.Step() != SQLITE_ROW) return VerdictOnFailure(db_);
  std::string result = check.ColumnText(0);
  // The first line only names the database.
  if (result != "ok") {
    // When there is no line break, rfind gives npos and adding 1 wraps to 0, so the whole text is
    // kept.
    return StoreVerdict::Damaged("integrity check: " + result.substr(result.rfind('\n') + 1));
  }
  SqliteStatement tables(db_,
                         "SELECT count(*), count(*) FILTER (WHERE name = 'prefs') "
                         "FROM sqlite_schema WHERE type = 'table'");
  if (!tables.ok() || tables.Step() != SQLITE_ROW) return VerdictOnFailure(db_);
  // An empty database (0 tables) passes and gets the schema; 3 tables with prefs among them pass;
  // 2 tables without it count as damaged.
  if (tables.ColumnInt(0) > 0 && tables.ColumnInt(1) == 0) {
    return StoreVerdict::Damaged("it holds only tables that are not ours");
  }
  return {};
}

void SqlitePrefs::AssignStoreId() {
  SqliteStatement id(db_, "PRAGMA user_version");
  if (!id.ok() || id.Step() != SQLITE_ROW || id.ColumnInt(0) != 0) return;
  id = {};
  std::random_device entropy;
  // Starts at 1 because 0 is what a store without an id reads as.
  std::uniform_int_distribution<int> draw(1, std::numeric_limits<int>::max());
  // A store that cannot be written now gets its id on a later run.
  std::string set = "PRAGMA user_version = " + std::to_string(draw(entropy));
  sqlite3_exec(db_, set.c_str(), nullptr, nullptr, nullptr);
}

// The statements go first, since sqlite3_close refuses a connection that still has prepared ones.
// Closing twice is harmless: a null handle is ignored.
void SqlitePrefs::Close() {
  select_ = {};
  selectAll_ = {};
  upsert_ = {};
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefs::Replace(const std::string& reason, const Entries& readable) {
  std::string fresh = path_ + ".new";
  std::string failure = WriteFreshStore(fresh, readable);
  std::string aside = failure.empty() ? ReplaceDamagedStore(path_, fresh) : "";
  // The store is opened only after the swap worked, as an empty name means that the fresh file did
  // not take its place.
  if (aside.empty() || !Open(path_).ready()) {
    RemoveStoreFile(fresh);
    KeepInMemory(
        reason + "; no fresh store can take its place" + (failure.empty() ? "" : ": " + failure),
        readable);
    return;
  }
  setAsidePath_ = aside;
  Report("preferences: the store " + path_ + " is damaged (" + reason + "); it was moved to " +
         aside +
         (readable.empty() ? " and the game starts with defaults"
                           : " and the " + std::to_string(readable.size()) +
                                 " entries that could be read were kept"));
}

// Borrows the object's own connection and statements, so no store may be open on entry. It closes
// again before returning, which lets the caller rename the file and open it under its final name.
std::string SqlitePrefs::WriteFreshStore(const std::string& fresh, const Entries& entries) {
  // A fresh store left by a run that stopped midway, journal and all, is no use.
  RemoveStoreFile(fresh);
  StoreVerdict opened = Open(fresh);
  std::string failure = opened.ready() ? WriteAll(entries) : opened.reason;
  Close();
  return failure;
}

// The in-memory database goes through the same Open and so gets the same table and statements; its
// content is gone once it is closed.
void SqlitePrefs::KeepInMemory(const std::string& reason, const Entries& readable) {
  Open(kInMemory);
  WriteAll(readable);
  Report("preferences: the store " + path_ + " cannot be used (" + reason +
         "); this run keeps its preferences in memory" +
         (readable.empty() ? ""
                           : ", starting from the " + std::to_string(readable.size()) +
                                 " entries that could be read"));
}

void SqlitePrefs::Report(const std::string& message) const {
  if (!problem_.empty()) return;
  problem_ = message;
  std::cerr << "morris: " << message << "\n";
}

void SqlitePrefs::EndWrite(const std::string& failure) {
  if (failure.empty()) {
    PersistStore();
  } else {
    Report("preferences: a write to " + path_ + " failed (" + failure + ")");
  }
}

// The type is checked because SQLite would convert: a stored text "42" gives 0 here, not 42. Reset
// comes after the value is read, and ends the read.
int SqlitePrefs::GetInt(const std::string& key) const {
  select_.Bind(1, key);
  int value = select_.Step() == SQLITE_ROW && select_.ColumnType(0) == SQLITE_INTEGER
                  ? select_.ColumnInt(0)
                  : 0;
  select_.Reset();
  return value;
}

std::string SqlitePrefs::GetString(const std::string& key) const {
  select_.Bind(1, key);
  std::string value = select_.Step() == SQLITE_ROW && select_.ColumnType(0) == SQLITE_TEXT
                          ? select_.ColumnText(0)
                          : "";
  select_.Reset();
  return value;
}

bool SqlitePrefs::HasKey(const std::string& key) const {
  select_.Bind(1, key);
  bool found = select_.Step() == SQLITE_ROW;
  select_.Reset();
  return found;
}

std::string SqlitePrefs::Run(SqliteStatement& statement) {
  bool done = statement.Step() == SQLITE_DONE;
  // Taken before Reset, as later calls on the connection can change the error it reports.
  std::string failure = done ? "" : FailureReason(db_);
  statement.Reset();
  return failure;
}

void SqlitePrefs::Put(const std::string& key, const PrefValue& value) {
  upsert_.Bind(1, key);
  std::visit([this](const auto& v) { upsert_.Bind(2, v); }, value);
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
  Put(key, value);
  EndWrite(Run(upsert_));
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
  EndWrite(Run(upsert_));
}

void SqlitePrefs::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
  EndWrite(WriteAll(Entries(entries.begin(), entries.end())));
}

// BEGIN IMMEDIATE takes the write lock up front, so waiting for another program happens before the
// first entry. If the second of three entries fails, the third is not tried and the first is
// rolled back. The rollback's own result is dropped so that the first failure is the one returned.
// For a key given twice, the later value wins.
std::string SqlitePrefs::WriteAll(const Entries& entries) {
  std::string failure = Run(begin_);
  for (auto entry = entries.begin(); failure.empty() && entry != entries.end(); ++entry) {
    Put(entry->first, entry->second);
    failure = Run(upsert_);
  }
  if (failure.empty()) failure = Run(commit_);
  if (!failure.empty()) Run(rollback_);
  return failure;
}

// Keys come in text order, so "10" stands before "9".
std::vector<std::pair<std::string, PrefValue>> SqlitePrefs::All() const {
  std::vector<std::pair<std::string, PrefValue>> all;
  while (selectAll_.Step() == SQLITE_ROW)
    all.emplace_back(selectAll_.ColumnText(0), selectAll_.ColumnValue(1));
  selectAll_.Reset();
  return all;
}

}  // namespace platform::sdl
