#pragma once
// A small map that lists its keys in the order they were first entered. The computer's
// fallback choices walk keys in that order, so a hash or sorted map would change its play.
// Keys are small numbers below kKeyCount (points, move codes, as KeyCode gives them), so a
// key's entry is found through a table instead of a search.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace morris {

inline int KeyCode(int point) { return point; }

template <class Key, class Value, int kKeyCount>
class OrderedMap {
 public:
  OrderedMap() { slots_.fill(kNone); }

  const Value* Find(const Key& key) const {
    const int slot = slots_[std::size_t(KeyCode(key))];
    return slot == kNone ? nullptr : &entries_[std::size_t(slot)].second;
  }
  // The value of `key`, entered as `initial` when missing.
  Value& At(const Key& key, Value initial) {
    std::int16_t& slot = slots_[std::size_t(KeyCode(key))];
    if (slot == kNone) {
      slot = std::int16_t(entries_.size());
      entries_.emplace_back(key, initial);
    }
    return entries_[std::size_t(slot)].second;
  }
  void Clear() {
    for (const auto& e : entries_) slots_[std::size_t(KeyCode(e.first))] = kNone;
    entries_.clear();
  }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  static constexpr std::int16_t kNone = -1;
  std::vector<std::pair<Key, Value>> entries_;
  std::array<std::int16_t, kKeyCount> slots_;
};

}  // namespace morris
