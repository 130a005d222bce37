#pragma once
// A disk that fails the way real ones do, for SQLite only: while a FaultyDisk lives, every
// database file opened by name goes through it. As root a read-only folder is not read-only,
// and a full disk cannot be made in a test, so the faults are made here instead.
#include <sqlite3.h>

namespace platform::sdl {

class FaultyDisk {
 public:
  enum class Fault {
    // Every write fails as on a full disk; files can still be opened and created.
    kFull,
    // No file can be made in the folder (a journal, a new store): permission denied.
    kReadOnlyFolder,
  };

  explicit FaultyDisk(Fault fault);
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

 private:
  sqlite3_vfs vfs_{};
};

}  // namespace platform::sdl
