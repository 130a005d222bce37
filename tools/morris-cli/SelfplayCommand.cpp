// morris-cli selfplay and bench: whole games of the computer against a random player, as values
// or (selfplay --touch) by touch through the play screen.
#include <chrono>
#include <iomanip>
#include <limits>
#include <ostream>

#include "Commands.h"
#include "automation/Selfplay.h"

namespace cli {

namespace {

// FNV-1a over every record: changes exactly when some game is played differently.
std::uint64_t Signature(const std::vector<std::string>& records) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const std::string& record : records) {
    // The newline marks where each record ends: "ab","c" is hashed as "ab\nc\n" and "a","bc" as
    // "a\nbc\n", so moving a boundary changes the input. The unsigned product wraps at 64 bits by
    // design.
    for (unsigned char c : record + "\n") hash = (hash ^ c) * 1099511628211ull;
  }
  return hash;
}

struct Timed {
  automation::SelfplayReport report;
  double seconds;
};

Timed Play(const CommandLine& line, std::uint64_t seed, int games) {
  auto start = std::chrono::steady_clock::now();
  auto report = line.Has("touch") ? automation::RunTouchSelfplay(SceneDirectory(line), seed, games)
                                  : automation::RunSelfplay(seed, games);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {std::move(report), took.count()};
}

void PrintSummary(const Timed& run, std::ostream& out) {
  const auto& r = run.report;
  // The two max calls keep the divisions away from zero. For example, 200 actions in 3 games print
  // as 66.7.
  out << "games " << r.games << "  human wins " << r.humanWins << "  computer wins "
      << r.computerWins << "  unfinished " << r.unfinished << "\n"
      << std::fixed << std::setprecision(1) << "average length "
      << double(r.actions) / std::max(1, r.games) << " actions  "
      << r.games / std::max(run.seconds, 1e-9) << " games/s\n";
  for (const auto& fault : r.faults) out << "fault: " << fault << "\n";
}

// Whole games: at least one, at most what an int counts.
int GamesOf(const CommandLine& line, int fallback) {
  return line.Whole("games", fallback, 1, std::numeric_limits<int>::max());
}

}  // namespace

int RunSelfplay(const CommandLine& line, Io& io) {
  int games = GamesOf(line, 100);
  Timed run = Play(line, automation::SeedOption(line).value_or(1), games);
  PrintSummary(run, io.out);
  // Faults found in the games decide the exit code; wins, losses and unfinished games do not.
  return run.report.faults.empty() ? 0 : 1;
}

int RunBench(const CommandLine& line, Io& io) {
  // The seed is fixed, so signatures can be compared between runs that use the same number of
  // games.
  Timed run = Play(line, 20261223, GamesOf(line, 200));
  PrintSummary(run, io.out);
  // Sixteen hex digits with leading zeros hold the full 64 bits. The time is printed with two
  // decimals because PrintSummary has already left the stream in fixed notation, so it has to run
  // first.
  io.out << "signature " << std::hex << std::setw(16) << std::setfill('0')
         << Signature(run.report.records) << std::dec << "  time " << std::setprecision(2)
         << run.seconds << " s\n";
  return run.report.faults.empty() ? 0 : 1;
}

}  // namespace cli
