/*
 * Registers a copy of SQLite's default VFS as the new default, with its open and delete replaced;
 * the destructor makes the real one the default again. The chosen fault and the real VFS are
 * file-level state, so only one disk may live at a time.
 */
#include "FaultyDisk.h"

#include <cerrno>
#include <map>

namespace platform::sdl {

namespace {

sqlite3_vfs* real = nullptr;
FaultyDisk::Fault fault = FaultyDisk::Fault::kFull;
// Each kind of real file's methods (a store locks, a journal does not) with writing replaced.
std::map<const sqlite3_io_methods*, sqlite3_io_methods> fullMethods;

int FullWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; }

bool Exists(const char* name) {
  int exists = 0;
  return real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if (fault == FaultyDisk::Fault::kReadOnlyFolder && name && (flags & SQLITE_OPEN_CREATE) &&
      !Exists(name)) {
    // Null methods tell SQLite that there is nothing to close after the failed open.
    file->pMethods = nullptr;
    errno = EACCES;
    return SQLITE_CANTOPEN;
  }
  int result = real->xOpen(real, name, file, flags, outFlags);
  if (result == SQLITE_OK && fault == FaultyDisk::Fault::kFull && file->pMethods) {
    // Each method table is copied once. Map entries never move, so open files can keep pointing at
    // their copy.
    auto entry = fullMethods.try_emplace(file->pMethods, *file->pMethods).first;
    entry->second.xWrite = FullWrite;
    file->pMethods = &entry->second;
  }
  return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
  if (fault == FaultyDisk::Fault::kReadOnlyFolder) return SQLITE_IOERR_DELETE;
  return real->xDelete(real, name, syncDirectory);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault chosen) {
  real = sqlite3_vfs_find(nullptr);
  fault = chosen;
  vfs_ = *real;
  vfs_.zName = "faulty-disk";
  vfs_.pNext = nullptr;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real, 1);
}

}  // namespace platform::sdl
