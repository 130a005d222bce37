#include "platform/sdl/StoreSalvage.h"

#include <sqlite3.h>

#include "platform/sdl/SqliteStatement.h"

namespace platform::sdl {

namespace {

using Entries = std::vector<std::pair<std::string, PrefValue>>;

// Only what the store itself could have written: a named key with an int or a string.
bool IsEntry(const SqliteStatement& row) {
  int type = row.ColumnType(1);
  return row.ColumnType(0) == SQLITE_TEXT && !row.ColumnText(0).empty() &&
         (type == SQLITE_INTEGER || type == SQLITE_TEXT);
}

// Rows in the statement's order while `wanted` holds for their key; true when it met the end.
template <typename Wanted>
bool ReadRows(SqliteStatement statement, Entries& entries, Wanted wanted) {
  int step = SQLITE_DONE;
  while (statement.ok() && (step = statement.Step()) == SQLITE_ROW) {
    if (!IsEntry(statement)) continue;
    if (!wanted(statement.ColumnText(0))) return true;
    entries.emplace_back(statement.ColumnText(0), statement.ColumnValue(1));
  }
  return statement.ok() && step == SQLITE_DONE;
}

}  // namespace

Entries ReadableEntries(const std::string& path) {
  Entries entries;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    auto any = [](const std::string&) { return true; };
    if (!ReadRows(SqliteStatement(db, "SELECT key, value FROM prefs ORDER BY key"), entries, any)) {
      std::string last = entries.empty() ? "" : entries.back().first;
      Entries tail;
      ReadRows(SqliteStatement(db, "SELECT key, value FROM prefs ORDER BY key DESC"), tail,
               [&last](const std::string& key) { return key > last; });
      entries.insert(entries.end(), tail.rbegin(), tail.rend());
    }
  }
  sqlite3_close(db);
  return entries;
}

}  // namespace platform::sdl
