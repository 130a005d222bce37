// morris-cli-fuzz: runs morris-cli in-process on generated inputs (play scripts, ai positions,
// replay arguments and records) and fails unless every run exits with 0 or 2. Crashes and
// undefined behaviour are the sanitizers' to catch; every run's length is bounded by its input.
//
//   morris-cli-fuzz [--runs N] [--seed S] [--first K] [--tools play,ai,replay] [--work DIR]
//                   [--verbose]
//
// Case K of a tool is made from the seed and K alone, so `--first K --runs 1` repeats it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

#include "AiCases.h"
#include "Cli.h"
#include "PlayCases.h"
#include "ReplayCases.h"
#include "automation/CommandLine.h"

namespace {

using fuzz::FuzzCase;

struct Tool {
  std::string name;
  std::uint64_t salt;  // keeps the tools' cases apart for one seed
  FuzzCase (*make)(fuzz::Dice&, const std::string&);
};

struct Tally {
  long long runs = 0;
  long long done = 0;     // exit 0
  long long refused = 0;  // exit 2
  long long faults = 0;
  double slowest = 0;
  long long slowestCase = 0;
};

std::string Shown(const FuzzCase& run) {
  std::string text = "morris-cli";
  for (const std::string& word : run.args) text += " '" + word + "'";
  return text;
}

void Report(const std::string& tool, long long index, const FuzzCase& run, int code,
            const std::string& err) {
  std::cout << "FAULT " << tool << " case " << index << ": exit " << code << "\n  " << Shown(run)
            << "\n--- input ---\n"
            << run.input << "\n--- stderr ---\n"
            << err << "\n";
}

void RunOne(const Tool& tool, std::uint64_t seed, long long index, const std::string& work,
            bool verbose, Tally& tally) {
  // One engine per case, so any case can be made again on its own.
  fuzz::Dice dice((seed * 1000003u + tool.salt) * 1000003u + std::uint64_t(index));
  FuzzCase run = tool.make(dice, work);
  for (const auto& [path, text] : run.files) std::ofstream(path, std::ios::binary) << text;
  if (verbose) std::cerr << tool.name << " case " << index << ": " << Shown(run) << "\n";
  std::istringstream in(run.input);
  std::ostringstream out, err;
  auto start = std::chrono::steady_clock::now();
  int code = cli::Main(run.args, {in, out, err});
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  ++tally.runs;
  if (verbose) std::cerr << "  exit " << code << " " << err.str().substr(0, 160) << "\n";
  if (took.count() > tally.slowest) {
    tally.slowest = took.count();
    tally.slowestCase = index;
  }
  if (code == 0) {
    ++tally.done;
  } else if (code == 2) {
    ++tally.refused;
  } else {
    if (tally.faults++ < 5) Report(tool.name, index, run, code, err.str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Tool> tools = {
      {"play", 1, fuzz::PlayCase}, {"ai", 2, fuzz::AiCase}, {"replay", 3, fuzz::ReplayCase}};
  try {
    automation::CommandLine line(
        {argv + 1, argv + argc},
        {.options = {"runs", "seed", "first", "tools", "work"}, .flags = {"verbose"}});
    constexpr long long kMost = std::numeric_limits<long long>::max() / 2;
    long long runs = line.Whole<long long>("runs", 1000, 0, kMost);
    long long first = line.Whole<long long>("first", 0, 0, kMost);
    std::uint64_t seed = automation::SeedOption(line).value_or(1);
    std::string chosen = ",";
    chosen.append(line.String("tools", "play,ai,replay")).append(",");
    std::string work =
        line.String("work", (std::filesystem::temp_directory_path() / "morris-cli-fuzz").string());
    std::filesystem::create_directories(work);
    bool failed = false;
    for (const Tool& tool : tools) {
      if (chosen.find("," + tool.name + ",") == std::string::npos) continue;
      Tally tally;
      for (long long i = first; i < first + runs; ++i) {
        RunOne(tool, seed, i, work, line.Has("verbose"), tally);
      }
      std::cout << tool.name << ": " << tally.runs << " runs, " << tally.done << " exit 0, "
                << tally.refused << " exit 2, " << tally.faults << " other; slowest " << std::fixed
                << std::setprecision(3) << tally.slowest << " s (case " << tally.slowestCase << ")"
                << std::endl;
      failed = failed || tally.faults > 0;
    }
    return failed ? 1 : 0;
  } catch (const automation::UsageError& e) {
    std::cerr << "morris-cli-fuzz: " << e.what() << "\n";
    return 2;
  }
}
