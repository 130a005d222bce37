// Whole games of the computer against a random player through the real play screen, as
// `morris-cli selfplay` plays them on one core, beside the goal and the rate before the frame
// step, the layouts and the headless clock were made lighter.
#include <benchmark/benchmark.h>

#include "automation/Selfplay.h"

namespace {

constexpr int kGames = 1000;
constexpr double kGoalGamesPerSecond = 5000;
constexpr double kBeforeGamesPerSecond = 731;

void Selfplay(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(automation::RunSelfplay(1, kGames));
  }
  state.counters["games_per_s"] =
      benchmark::Counter(double(kGames) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goal_games_per_s"] = kGoalGamesPerSecond;
  state.counters["before_games_per_s"] = kBeforeGamesPerSecond;
}

}  // namespace

BENCHMARK(Selfplay)->Unit(benchmark::kMillisecond);
