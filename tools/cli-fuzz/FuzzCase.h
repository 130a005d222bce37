#pragma once
// One generated run of morris-cli: its command line after the program's name, what it reads as
// standard input, and the files it names (written before it runs).
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

struct FuzzCase {
  std::vector<std::string> args;
  std::string input;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
};

}  // namespace fuzz
