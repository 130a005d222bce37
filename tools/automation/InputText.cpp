/*
 * Reads a whole input into a string, with files and standard input sharing one size-limited stream
 * reader.
 */
#include "automation/InputText.h"

#include <filesystem>
#include <fstream>

#include "automation/CommandLine.h"

namespace automation {

std::string ReadInputFile(const std::string& path, const std::string& what) {
  std::string named = what + " \"" + path + "\"";
  std::error_code error;
  // The error_code overload does not throw, so a missing path goes on to fail at the open below.
  if (std::filesystem::is_directory(path, error)) {
    throw UsageError("cannot read the " + named + ": it is a folder");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError("cannot read the " + named);
  return ReadInputStream(file, named);
}

std::string ReadInputStream(std::istream& in, const std::string& what) {
  // One byte above the limit is enough to tell an input that is too large from one that fits
  // exactly, without reading the rest.
  std::string text(kLargestInput + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  // A short input sets eof and fail but not bad, so only a real read error stops here; gcount then
  // gives the length.
  if (in.bad()) throw UsageError("cannot read the " + what);
  text.resize(std::size_t(in.gcount()));
  if (text.size() > kLargestInput) {
    throw UsageError("the " + what + " is larger than " + std::to_string(kLargestInput >> 20) +
                     " MiB");
  }
  return text;
}

std::string ReadInput(const std::string& source, std::istream& standardInput,
                      const std::string& what) {
  return source == "-" ? ReadInputStream(standardInput, what) : ReadInputFile(source, what);
}

}  // namespace automation
