#pragma once
// The preference store in one SQLite file. Values keep their type (an int stays an int, a
// string stays a string, even "42"); every write is committed with full sync before the call
// returns, so a crash loses nothing written; a batch is one transaction, all or nothing.
//
// A file that is not a sound store of ours (garbage, a torn database, a foreign table) is
// moved aside next to it as "<file>.damaged" (or ".damaged-2", ...) and the game starts on an
// empty store. The first problem of a run is written once to stderr and kept in problem(), so
// the game could tell the player. If no store can be written at all, the run keeps its
// preferences in memory.
#include <sqlite3.h>

#include <string>

#include "platform/Prefs.h"
#include "platform/sdl/SqliteStatement.h"

namespace platform::sdl {

class SqlitePrefs : public Prefs {
 public:
  explicit SqlitePrefs(std::string path);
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

  // The store found at start could not be used and was moved to setAsidePath().
  bool damaged() const { return !setAsidePath_.empty(); }
  const std::string& setAsidePath() const { return setAsidePath_; }
  // The first thing that went wrong in this run, empty when nothing did.
  const std::string& problem() const { return problem_; }

 private:
  // Opens and checks the store at `where`: empty when it is ready, else why it is not (and
  // it is closed again).
  std::string Open(const std::string& where);
  std::string Prepare();
  void Close();
  void SetAside();
  void Report(const std::string& message) const;
  std::string LastError() const;
  // Runs a write statement with its values bound; reports a failure.
  bool Run(SqliteStatement& statement);
  void Put(const std::string& key, const PrefValue& value);

  std::string path_;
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
