#pragma once
// The operations that remote calls may reach, kept as data: each name with its target and the
// wire type and range of every argument, and the screens a room host may load on the other
// device. A received call or screen load that does not fit is refused here, before any game
// code sees it.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/RoomService.h"

namespace platform {

class RemoteCallTable {
 public:
  enum class ArgType { kByte, kInt };
  struct Arg {
    ArgType type;
    long long min;
    long long max;
  };
  struct Entry {
    CallTarget target;
    std::vector<Arg> args;
  };

  RemoteCallTable() = default;
  // Throws std::runtime_error naming the fault when the data is not a valid table.
  explicit RemoteCallTable(const nlohmann::json& data);
  static RemoteCallTable Load(const std::string& path);

  const Entry* Find(const std::string& method) const;
  // Known name, sent to the table's target, the right number of int arguments, each within its
  // range, and not this device's own copy of a call meant for the other device only.
  bool Accepts(const RemoteCall& call) const;
  const std::map<std::string, Entry>& entries() const { return entries_; }
  // One of the screens a room host may load in a game.
  bool AcceptsScreen(const std::string& screen) const { return screens_.count(screen) > 0; }

 private:
  std::map<std::string, Entry> entries_;
  std::set<std::string> screens_;
};

}  // namespace platform
