/*
 * Reads from JSON which remote calls exist, with their target and argument ranges, and checks
 * calls against that list. Faulty data throws while the table is built, whereas Accepts answers a
 * call that doesn't fit with false.
 */
#include "platform/RemoteCallTable.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

RemoteCallTable::Arg ParseArg(const nlohmann::json& a, const std::string& method) {
  std::string type = a.value("type", "");
  RemoteCallTable::Arg arg;
  if (type == "byte") {
    arg = {RemoteCallTable::ArgType::kByte, 0, std::numeric_limits<std::uint8_t>::max()};
  } else if (type == "int") {
    arg = {RemoteCallTable::ArgType::kInt, std::numeric_limits<std::int32_t>::min(),
           std::numeric_limits<std::int32_t>::max()};
  } else {
    throw std::runtime_error("remote call " + method + ": unknown argument type \"" + type + "\"");
  }
  // Bounds default to the type's full range and are read as long long, so a byte with max 300 is
  // seen to exceed 255 instead of wrapping. Equal bounds are allowed and admit one value.
  long long min = a.value("min", arg.min);
  long long max = a.value("max", arg.max);
  if (min < arg.min || max > arg.max || min > max) {
    throw std::runtime_error("remote call " + method + ": range outside its type");
  }
  return {arg.type, min, max};
}

}  // namespace

RemoteCallTable::RemoteCallTable(const nlohmann::json& data) {
  if (!data.contains("calls") || !data["calls"].is_array()) {
    throw std::runtime_error("remote calls: no \"calls\" list");
  }
  for (const auto& c : data["calls"]) {
    std::string name = c.value("name", "");
    std::string target = c.value("target", "");
    if (name.empty() || (target != "other" && target != "all")) {
      throw std::runtime_error("remote calls: an entry needs a name and the target other or all");
    }
    Entry entry{target == "all" ? CallTarget::kAll : CallTarget::kOther, {}};
    // Without "args" the call takes no arguments, and Accepts then refuses one that carries any.
    for (const auto& a : c.value("args", nlohmann::json::array())) {
      entry.args.push_back(ParseArg(a, name));
    }
    // A repeated name replaces the earlier entry.
    entries_[name] = std::move(entry);
  }
  for (const auto& screen : data.value("screens", nlohmann::json::array())) {
    if (!screen.is_string()) throw std::runtime_error("remote calls: a screen is not a name");
    screens_.insert(screen.get<std::string>());
  }
}

RemoteCallTable RemoteCallTable::Load(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  // Parsing without exceptions lets the error name the file.
  nlohmann::json data = nlohmann::json::parse(file, nullptr, false);
  if (data.is_discarded()) throw std::runtime_error(path + " is not valid JSON");
  return RemoteCallTable(data);
}

const RemoteCallTable::Entry* RemoteCallTable::Find(const std::string& method) const {
  auto it = entries_.find(method);
  return it == entries_.end() ? nullptr : &it->second;
}

bool RemoteCallTable::Accepts(const RemoteCall& call) const {
  const Entry* entry = Find(call.method);
  if (!entry || call.args.size() != entry->args.size()) return false;
  // A call to both that reached one device only would leave the two boards different.
  if (call.target != entry->target) return false;
  // A call meant for the other device can't rightly come from this one.
  if (call.fromThisDevice && call.target == CallTarget::kOther) return false;
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    // Byte arguments must be held as int too; their narrower range comes from the entry. Both ends
    // count as inside: with min 0 and max 18, 18 passes and 19 fails.
    const int* value = std::get_if<int>(&call.args[i]);
    if (!value || *value < entry->args[i].min || *value > entry->args[i].max) return false;
  }
  return true;
}

}  // namespace platform
