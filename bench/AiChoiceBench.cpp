// Time of one computer choice for a placing, stepping, hopping and removing position, each beside
// the goal and the time it took before the choice read a board snapshot and integer move keys.
#include <benchmark/benchmark.h>

#include "Computer/Computer.h"
#include "automation/Position.h"
#include "platform/SeededRandom.h"

namespace {

using automation::Position;

constexpr double kGoalMicroseconds = 5;

void Choose(benchmark::State& state, const Position& position, double beforeMicroseconds) {
  const morris::Game game = automation::GameOf(position, {});
  platform::SeededRandom random(1);
  morris::Computer computer(game, random);
  for (auto _ : state) benchmark::DoNotOptimize(computer.Choose());
  state.counters["goal_us"] = kGoalMicroseconds;
  state.counters["before_us"] = beforeMicroseconds;
}

// Midgame boards from a typical game: human colour 1, computer colour 2.
const Position kPlacing{"1.2.1..2.1...2..1..2....", {1, 1, 0, 5}, {2, 1, 0, 4}, false};
const Position kStepping{"1121.2.12..1.2.12..21.2.", {1, 2, 0, 9}, {2, 2, 0, 9}, false};
const Position kHopping{"11.1..2.1...2..1..2.1...", {1, 2, 0, 9}, {2, 3, 0, 9}, false};
const Position kRemoving{"1.21.1.2.1..2..1.22.1...", {1, 1, 0, 7}, {2, 1, 1, 6}, false};

}  // namespace

BENCHMARK_CAPTURE(Choose, Placing, kPlacing, 8.3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Choose, Stepping, kStepping, 6.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Choose, Hopping, kHopping, 20.9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Choose, Removing, kRemoving, 1.9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
