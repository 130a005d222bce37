#pragma once
// One prepared SQLite statement, reused: values are only ever bound as parameters, never
// pasted into the SQL text.
#include <sqlite3.h>

#include <string>

#include "platform/Prefs.h"

namespace platform::sdl {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  // Null statement (ok() false) when the SQL does not prepare.
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return statement_ != nullptr; }
  SqliteStatement& Bind(int index, int value);
  SqliteStatement& Bind(int index, const std::string& value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready for the next use: no row in progress, no values bound.
  void Reset();
  int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
  int ColumnInt(int column) const { return sqlite3_column_int(statement_, column); }
  std::string ColumnText(int column) const;
  // An int column as an int, anything else as text.
  PrefValue ColumnValue(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace platform::sdl
