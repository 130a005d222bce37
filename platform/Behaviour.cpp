/*
 * Keeps operations under their names, where registering a name again replaces the earlier one, and
 * reads loose arguments as ints: 7 stays 7, 2.9 is cut to 2.
 */
#include "platform/Behaviour.h"

namespace platform {

bool Behaviour::Call(const std::string& method, const CallArgs& args) {
  auto it = calls_.find(method);
  if (it == calls_.end()) return false;
  it->second(args);
  return true;
}

void Behaviour::Register(const std::string& method, Operation operation) {
  calls_[method] = std::move(operation);
}

int ArgInt(const CallArgs& args, std::size_t i) {
  if (i >= args.size()) return 0;
  if (auto* v = std::get_if<int>(&args[i])) return *v;
  if (auto* f = std::get_if<float>(&args[i])) return static_cast<int>(*f);
  return 0;
}

}  // namespace platform
