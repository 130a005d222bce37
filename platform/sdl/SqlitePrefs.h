#pragma once
// The preference store in one SQLite file. Values keep their type (an int stays an int, a
// string stays a string, even "42"); every write is committed with full sync before the call
// returns, so a crash loses nothing written; a batch is one transaction, all or nothing.
//
// A file that is not a sound store of ours (garbage, a torn or damaged database, only tables
// that are not ours) has what can still be read copied into a fresh store, which takes its
// place; the damaged file is kept next to it as "<file>.damaged" (or ".damaged-2", ...). A store
// that cannot be used now (another program holds it locked past the wait, a full disk, a folder
// that cannot be made or written, a dangling link, a journal of another database beside it that
// cannot be moved away) is left as it is: this run keeps its
// preferences in memory, starting from what could be read. The first problem of a run is
// written once to stderr, on one line, and kept in problem(), so the game could tell the player.
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "platform/Prefs.h"
#include "platform/sdl/SqliteStatement.h"
#include "platform/sdl/StoreVerdict.h"

namespace platform::sdl {

class SqlitePrefs : public Prefs {
 public:
  // How long a store another program holds locked is waited for, at start and on each write.
  static constexpr std::chrono::milliseconds kBusyWait{3000};

  explicit SqlitePrefs(std::string path, std::chrono::milliseconds busyWait = kBusyWait);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  int GetInt(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  bool HasKey(const std::string& key) const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
  std::vector<std::pair<std::string, PrefValue>> All() const override;

  // The store found at start was damaged and was moved to setAsidePath().
  bool damaged() const { return !setAsidePath_.empty(); }
  const std::string& setAsidePath() const { return setAsidePath_; }
  // The first thing that went wrong in this run, empty when nothing did.
  const std::string& problem() const { return problem_; }

 private:
  using Entries = std::vector<std::pair<std::string, PrefValue>>;

  // Opens and checks the store at `where`; unless it is ready, it is closed again.
  StoreVerdict Open(const std::string& where);
  StoreVerdict Prepare();
  // A journal or write-ahead log beside the store that is not its own is moved away unapplied.
  StoreVerdict ClearForeignJournals();
  // A store without an id gets one, which its journals then carry (see StoreJournal.h).
  void AssignStoreId();
  StoreVerdict CheckContent();
  void Close();
  // The damaged store's readable entries go into a fresh store that takes its place.
  void Replace(const std::string& reason, const Entries& readable);
  // Empty when the fresh store holds `entries`, else why it does not.
  std::string WriteFreshStore(const std::string& fresh, const Entries& entries);
  void KeepInMemory(const std::string& reason, const Entries& readable);
  void Report(const std::string& message) const;
  // A write of the game's has ended: a failure is reported, a commit is made lasting.
  void EndWrite(const std::string& failure);
  // Runs a write statement with its values bound: empty when it worked, else why not.
  std::string Run(SqliteStatement& statement);
  void Put(const std::string& key, const PrefValue& value);
  // One transaction, every entry or none: empty when it worked, else why not.
  std::string WriteAll(const Entries& entries);

  std::string path_;
  std::chrono::milliseconds busyWait_;
  std::string setAsidePath_;
  mutable std::string problem_;
  sqlite3* db_ = nullptr;
  mutable SqliteStatement select_;
  mutable SqliteStatement selectAll_;
  SqliteStatement upsert_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
};

}  // namespace platform::sdl
