#pragma once
// Records for fuzzing the reader: noise, games the rules take, and such games mutated by
// changed, added or dropped characters, cut ends and repeated tokens.
#include <string>

#include "platform/SeededRandom.h"

namespace morris {

struct RandomRecord {
  std::string text;
  bool sound;  // a game the rules take, as the play screen could have stored it
};

RandomRecord MakeRandomRecord(platform::SeededRandom& random);

}  // namespace morris
