#pragma once
// The stored counters behind the two win counts each mode shows beside the sides' names.
#include <string>

namespace morris {

struct ShownCounterKeys {
  std::string me;
  // Empty online: the other device keeps its own player's count and sends it.
  std::string opponent;
};

ShownCounterKeys ShownCounters(int mode);

// One more win or loss; a count that has reached the largest int stays there (a modified peer
// can send that count, and a store can hold it).
int OneMore(int count);

}  // namespace morris
