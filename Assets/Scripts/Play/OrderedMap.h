#pragma once
// A small map that lists its keys in the order they were first entered. The computer's
// fallback choices walk keys in that order, so a hash or sorted map would change its play.
#include <algorithm>
#include <utility>
#include <vector>

namespace morris {

template <class Key, class Value>
class OrderedMap {
 public:
  const Value* Find(const Key& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  // The value of `key`, entered as `initial` when missing.
  Value& At(const Key& key, Value initial) {
    for (auto& e : entries_) {
      if (e.first == key) return e.second;
    }
    entries_.emplace_back(key, initial);
    return entries_.back().second;
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<Key, Value>> entries_;
};

}  // namespace morris
