#pragma once
// What opening the preference store found. Damaged: the file is no sound store of ours, so it
// is replaced. Unavailable: the file may be fine but cannot be used now (another program holds
// it locked, the disk is full, the folder cannot be written), so it is left alone.
#include <sqlite3.h>

#include <string>

namespace platform::sdl {

struct StoreVerdict {
  enum class Kind { kReady, kDamaged, kUnavailable };

  static StoreVerdict Damaged(std::string reason) { return {Kind::kDamaged, std::move(reason)}; }
  static StoreVerdict Unavailable(std::string reason) {
    return {Kind::kUnavailable, std::move(reason)};
  }
  bool ready() const { return kind == Kind::kReady; }

  Kind kind = Kind::kReady;
  // One line, for the player's report.
  std::string reason;
};

// The verdict on the last call on `db` that failed.
StoreVerdict VerdictOnFailure(sqlite3* db);
// Why the last call on `db` failed, in one line, with the system's reason where there is one.
std::string FailureReason(sqlite3* db);

}  // namespace platform::sdl
