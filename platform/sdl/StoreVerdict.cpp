/*
 * Sorts the last failed SQLite call into a file to replace or one to leave alone, and words its
 * cause. Both functions read the connection's current error, so another call on it in between
 * would change the answer.
 */
#include "platform/sdl/StoreVerdict.h"

#include <cstring>

namespace platform::sdl {

StoreVerdict VerdictOnFailure(sqlite3* db) {
  // The mask keeps the primary code, so an extended corruption code still matches its case.
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    // A table or column that is not ours: the file holds something else.
    case SQLITE_ERROR:
      return StoreVerdict::Damaged(FailureReason(db));
    default:
      return StoreVerdict::Unavailable(FailureReason(db));
  }
}

std::string FailureReason(sqlite3* db) {
  if (!db) return "out of memory";
  int code = sqlite3_errcode(db) & 0xff;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return "another program holds it locked";
  std::string reason = sqlite3_errmsg(db);
  int system = sqlite3_system_errno(db);
  if (system != 0 && (code == SQLITE_CANTOPEN || code == SQLITE_IOERR)) {
    reason += ": " + std::string(std::strerror(system));
  }
  return reason;
}

}  // namespace platform::sdl
