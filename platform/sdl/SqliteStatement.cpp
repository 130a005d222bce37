/*
 * Owns one sqlite3_stmt handle and finalises it exactly once, moving it between objects but never
 * copying it. A use goes Bind, Step, column reads while a row is current, then Reset.
 */
#include "platform/sdl/SqliteStatement.h"

#include <utility>

namespace platform::sdl {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

// The old handle goes to `other` and is finalised with it; for a temporary, that is at the end of
// the statement.
SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  std::swap(statement_, other.statement_);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int value) {
  sqlite3_bind_int(statement_, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so `value` need not outlive this call.
  sqlite3_bind_text(statement_, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
  return *this;
}

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // Asked after the text, whose conversion can change the length.
  int bytes = sqlite3_column_bytes(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), std::size_t(bytes)) : "";
}

PrefValue SqliteStatement::ColumnValue(int column) const {
  if (ColumnType(column) == SQLITE_INTEGER) return ColumnInt(column);
  return ColumnText(column);
}

}  // namespace platform::sdl
