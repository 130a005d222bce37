#pragma once
// Reading the command line of morris-cli: "--name value" options and plain arguments.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cli {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Options {
 public:
  // Options that take no value are listed in `flags`.
  Options(int argc, char** argv, int first, const std::vector<std::string>& flags = {});

  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::string String(const std::string& name, const std::string& fallback) const;
  // Every value of an option that may be given more than once, in order.
  std::vector<std::string> All(const std::string& name) const;
  long long Integer(const std::string& name, long long fallback) const;
  const std::vector<std::string>& positional() const { return positional_; }

 private:
  std::map<std::string, std::vector<std::string>> values_;
  std::vector<std::string> positional_;
};

// --ads fail: every advertisement fails to load.
bool AdsFail(const Options& options);
// --screen WIDTHxHEIGHT in pixels, 1080x2400 when not given.
std::pair<int, int> ScreenSize(const Options& options);
// "a,b,c" as integers.
std::vector<int> IntegerList(const std::string& text, const std::string& what);
long long ParseInteger(const std::string& text, const std::string& what);

}  // namespace cli
