/*
 * Starts from a row of dots and overwrites each point that holds a colour.
 */
#include "Play/BoardText.h"

namespace morris {

std::string BoardText(const BoardReader& board) {
  std::string text(kPointCount, '.');
  for (int k = 0; k < kPointCount; ++k) {
    if (byte c = board.BlockColorAt(k)) text[k] = char('0' + c);
  }
  return text;
}

}  // namespace morris
