/*
 * Converts a board to one character per point and back, so that empty points and colours 1 and 2
 * survive the round trip.
 */
#include "Rules/BoardText.h"

namespace morris {

std::string BoardText(const Board& board) {
  std::string text(kPointCount, '.');
  for (int k = 0; k < kPointCount; ++k) {
    if (byte c = board.ColorAt(k)) text[k] = char('0' + c);
  }
  return text;
}

std::string BoardText(const BoardReader& board) {
  Board colors;
  for (int k = 0; k < kPointCount; ++k) colors.colors[std::size_t(k)] = board.BlockColorAt(k);
  return BoardText(colors);
}

Board BoardFromText(const std::string& text) {
  Board board;
  // Text that is too short leaves the remaining points empty, and anything past the last point is
  // ignored.
  for (std::size_t k = 0; k < board.colors.size() && k < text.size(); ++k) {
    if (text[k] == '1' || text[k] == '2') board.colors[k] = byte(text[k] - '0');
  }
  return board;
}

}  // namespace morris
