#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace morris {

// A board string with colour 1 on `ones` and colour 2 on `twos`, point 0 first.
inline std::string BoardOf(const std::vector<int>& ones, const std::vector<int>& twos) {
  std::string board(24, '.');
  for (int p : ones) board[std::size_t(p)] = '1';
  for (int p : twos) board[std::size_t(p)] = '2';
  return board;
}

}  // namespace morris
