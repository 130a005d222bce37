#pragma once
// A move the computer weighs, from one point to another, kept as one small number so that its
// lists and tables compare integers. "from_to" is its text, as traces and tools show it.
#include <string>

#include "Rules/BoardTopology.h"

namespace morris {

class MoveKey {
 public:
  // Every key is below this code.
  static constexpr int kCodeCount = kPointCount * kPointCount;

  MoveKey(int from, int to) : code_(from * kPointCount + to) {}
  // From its text "from_to"; not explicit, since the text and the key name the same move.
  MoveKey(const std::string& text)
      : MoveKey(std::stoi(text), std::stoi(text.substr(text.find('_') + 1))) {}
  MoveKey(const char* text) : MoveKey(std::string(text)) {}

  int from() const { return code_ / kPointCount; }
  int to() const { return code_ % kPointCount; }
  int code() const { return code_; }
  std::string Text() const { return std::to_string(from()) + "_" + std::to_string(to()); }

  friend bool operator==(MoveKey a, MoveKey b) { return a.code_ == b.code_; }

 private:
  int code_;
};

// The slot of a key in an OrderedMap.
inline int KeyCode(MoveKey key) { return key.code(); }

}  // namespace morris
