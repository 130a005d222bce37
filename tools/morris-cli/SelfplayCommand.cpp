// morris-cli selfplay and bench: whole games of the computer against a random player.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "CliOptions.h"
#include "Commands.h"
#include "automation/Selfplay.h"

namespace cli {

namespace {

// FNV-1a over every record: changes exactly when some game is played differently.
std::uint64_t Signature(const std::vector<std::string>& records) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const std::string& record : records) {
    for (unsigned char c : record + "\n") hash = (hash ^ c) * 1099511628211ull;
  }
  return hash;
}

struct Timed {
  automation::SelfplayReport report;
  double seconds;
};

Timed Play(const Options& options, std::uint64_t seed, int games) {
  auto start = std::chrono::steady_clock::now();
  auto report = automation::RunSelfplay(SceneDirectory(options), seed, games);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {std::move(report), took.count()};
}

void PrintSummary(const Timed& run) {
  const auto& r = run.report;
  std::printf("games %d  human wins %d  computer wins %d  unfinished %d\n", r.games, r.humanWins,
              r.computerWins, r.unfinished);
  std::printf("average length %.1f actions  %.1f games/s\n",
              double(r.actions) / std::max(1, r.games), r.games / std::max(run.seconds, 1e-9));
  for (const auto& fault : r.faults) std::printf("fault: %s\n", fault.c_str());
}

}  // namespace

int RunSelfplay(const Options& options) {
  int games = int(options.Integer("games", 100));
  if (games <= 0) throw UsageError("--games must be positive");
  Timed run = Play(options, std::uint64_t(options.Integer("seed", 1)), games);
  PrintSummary(run);
  return run.report.faults.empty() ? 0 : 1;
}

int RunBench(const Options& options) {
  Timed run = Play(options, 20261223, int(options.Integer("games", 200)));
  PrintSummary(run);
  std::printf("signature %016llx  time %.2f s\n",
              static_cast<unsigned long long>(Signature(run.report.records)), run.seconds);
  return run.report.faults.empty() ? 0 : 1;
}

}  // namespace cli
