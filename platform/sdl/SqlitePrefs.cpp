#include "platform/sdl/SqlitePrefs.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace platform::sdl {

namespace {

constexpr int kBusyWaitMilliseconds = 2000;
constexpr const char* kInMemory = ":memory:";

// No declared type on value: SQLite then stores ints and texts exactly as given.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL CHECK (length(key) > 0),"
    "  value NOT NULL"
    ") WITHOUT ROWID";

PrefValue ReadValue(const SqliteStatement& row, int column) {
  if (row.ColumnType(column) == SQLITE_INTEGER) return row.ColumnInt(column);
  return row.ColumnText(column);
}

std::string FreeAsidePath(const std::string& path) {
  std::string candidate = path + ".damaged";
  for (int n = 2; std::filesystem::exists(candidate); ++n) {
    candidate = path + ".damaged-" + std::to_string(n);
  }
  return candidate;
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path) : path_(std::move(path)) {
  std::string reason = Open(path_);
  if (reason.empty()) return;
  SetAside();
  if (damaged() && Open(path_).empty()) {
    Report("preferences: the store " + path_ + " could not be read (" + reason +
           "); it was moved to " + setAsidePath_ + " and the game starts with defaults");
    return;
  }
  Open(kInMemory);
  Report("preferences: no usable store at " + path_ + " (" + reason +
         "); this run keeps its preferences in memory");
}

SqlitePrefs::~SqlitePrefs() { Close(); }

std::string SqlitePrefs::Open(const std::string& where) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string error;
  if (sqlite3_open_v2(where.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    error = LastError();
  } else {
    sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
    error = Prepare();
  }
  if (!error.empty()) Close();
  return error;
}

std::string SqlitePrefs::Prepare() {
  if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return LastError();
  }
  SqliteStatement check(db_, "PRAGMA quick_check");
  if (!check.ok() || check.Step() != SQLITE_ROW) return LastError();
  if (check.ColumnText(0) != "ok") return "integrity check: " + check.ColumnText(0);
  check = {};
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return LastError();
  select_ = SqliteStatement(db_, "SELECT value FROM prefs WHERE key = ?1");
  selectAll_ = SqliteStatement(db_, "SELECT key, value FROM prefs ORDER BY key");
  upsert_ = SqliteStatement(db_,
                            "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  bool prepared = select_.ok() && selectAll_.ok() && upsert_.ok() && begin_.ok() && commit_.ok() &&
                  rollback_.ok();
  return prepared ? "" : LastError();
}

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

void SqlitePrefs::SetAside() {
  if (!std::filesystem::exists(path_)) return;
  std::string aside = FreeAsidePath(path_);
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  // The journal belongs to the damaged file; left behind it would be replayed into the new one.
  std::filesystem::rename(path_ + "-journal", aside + "-journal", error);
  if (!std::filesystem::exists(path_)) setAsidePath_ = aside;
}

void SqlitePrefs::Report(const std::string& message) const {
  if (!problem_.empty()) return;
  problem_ = message;
  std::cerr << "morris: " << message << "\n";
}

std::string SqlitePrefs::LastError() const { return db_ ? sqlite3_errmsg(db_) : "cannot open"; }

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

bool SqlitePrefs::Run(SqliteStatement& statement) {
  bool done = statement.Step() == SQLITE_DONE;
  statement.Reset();
  if (!done) Report("preferences: a write to " + path_ + " failed (" + LastError() + ")");
  return done;
}

void SqlitePrefs::Put(const std::string& key, const PrefValue& value) {
  upsert_.Bind(1, key);
  std::visit([this](const auto& v) { upsert_.Bind(2, v); }, value);
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
  Put(key, value);
  Run(upsert_);
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
  Run(upsert_);
}

void SqlitePrefs::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
  if (!Run(begin_)) return;
  for (const auto& [key, value] : entries) {
    Put(key, value);
    if (!Run(upsert_)) {
      Run(rollback_);
      return;
    }
  }
  if (!Run(commit_)) Run(rollback_);
}

std::vector<std::pair<std::string, PrefValue>> SqlitePrefs::All() const {
  std::vector<std::pair<std::string, PrefValue>> all;
  while (selectAll_.Step() == SQLITE_ROW) {
    all.emplace_back(selectAll_.ColumnText(0), ReadValue(selectAll_, 1));
  }
  selectAll_.Reset();
  return all;
}

}  // namespace platform::sdl
