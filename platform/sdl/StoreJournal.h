#pragma once
// SQLite plays back a rollback journal it finds beside a database when the database opens, and
// nothing in a journal says which database it was written for. The store's id (its user_version,
// drawn when the store is made) is on its first page, and a journal of ours always holds the
// first page as it was before the interrupted write, because every write that reaches the file
// changes that page first. So a journal is ours when its copy of the first page carries the
// store's id; anything else is set aside before SQLite can see it. The store never runs with a
// write-ahead log, so one found beside it is set aside too.
#include <string>

namespace platform::sdl {

struct ForeignJournals {
  // One line saying what was found and where it went, empty when nothing was.
  std::string report;
  // False when one could not be moved, so opening the store would apply it.
  bool cleared = true;
};

// Sets aside the journal or write-ahead log beside the store at `path` that is not the store's.
ForeignJournals SetAsideForeignJournals(const std::string& path);

}  // namespace platform::sdl
