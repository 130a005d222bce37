/*
 * Writes the collected frame times to a text file.
 */
#include "FrameTimes.h"

#include <fstream>
#include <stdexcept>

namespace game {

void FrameTimes::Write(const std::string& path) const {
  std::ofstream out(path);
  for (double ms : milliseconds_) out << ms << "\n";
  out.close();
  // Closing flushes first, so this one test covers opening, writing and the final flush.
  if (!out) throw std::runtime_error("cannot write the frame times to " + path);
}

}  // namespace game
