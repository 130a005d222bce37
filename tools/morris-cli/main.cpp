// morris-cli: the headless game for tests, benchmarks and debugging.
#include <iostream>

#include "Cli.h"

int main(int argc, char** argv) {
  return cli::Main({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr});
}
