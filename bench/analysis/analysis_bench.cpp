/*
 * Times three parts of the analysis code separately: taking a statistics sample, turning a sample
 * history into rates and graph points, and building a launch configuration. The sampler pulls its
 * figures through callbacks over containers local to the benchmark, and its time is a value
 * advanced by hand, so no iteration waits for a real period to pass.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <unordered_set>
#include <vector>

#include "app/analysis/engine_stats.h"
#include "app/analysis/launch_config.h"

namespace {

using namespace tavro::app::analysis;

// One sample over a store of 10,000 analysed positions and a 400-move current line, the history
// already full (the ring drops one sample per call).
void BM_StatsSample(benchmark::State& state) {
  std::vector<std::uint64_t> store(10'000);
  std::iota(store.begin(), store.end(), 1);
  std::vector<std::uint64_t> line(400);
  std::iota(line.begin(), line.end(), 0);
  std::unordered_set<std::uint64_t> in_flight = {1, 2, 3};
  engine_stats::SampleSource source;
  source.in_flight = [&] { return in_flight.size(); };
  source.visits = [&] { return std::accumulate(store.begin(), store.end(), std::uint64_t{0}); };
  // Counts the queries in flight, then the line's nodes that are not in flight and hold fewer than
  // 25 visits. Since store[key] is key + 1, keys 0 to 23 qualify; 1, 2 and 3 are in flight
  // already, so the result is 3 + 21 = 24.
  source.work_left = [&] {
    std::uint64_t n = in_flight.size();
    for (auto key : line)
      if (!in_flight.contains(key) && store[key] < 25) ++n;
    return n;
  };
  source.positions = [&] { return std::unordered_set<std::uint64_t>(in_flight).size(); };
  source.counters = [] { return std::optional<engine_stats::Counters>(engine_stats::Counters{}); };
  engine_stats::EngineStats stats;
  auto t = engine_stats::Clock::now();
  for (int i = 0; i < 120; ++i) stats.sample(t += engine_stats::SAMPLE_PERIOD, source);
  for (auto _ : state) {
    t += engine_stats::SAMPLE_PERIOD;
    benchmark::DoNotOptimize(stats.sample(t, source));
  }
}
BENCHMARK(BM_StatsSample);

void BM_StatsRatesAndGraphs(benchmark::State& state) {
  const auto stats = engine_stats::example_history(engine_stats::Clock::now());
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine_stats::visits_rate(stats.history()));
    benchmark::DoNotOptimize(engine_stats::rate_points(stats.history(), engine_stats::bytes_in_of));
    benchmark::DoNotOptimize(engine_stats::interval_points(stats.history()));
  }
}
BENCHMARK(BM_StatsRatesAndGraphs);

void BM_LaunchConfig(benchmark::State& state) {
  tavro::settings::EngineSection engine;
  engine.launch_options = {{"numSearchThreads", "8"}};
  engine.model = "/m/b18.bin.gz";
  // The ull suffix matters: 16 << 30 is 2^34, which a 32-bit int cannot hold.
  for (auto _ : state) benchmark::DoNotOptimize(launch_config(engine, 16ull << 30));
}
BENCHMARK(BM_LaunchConfig);

}  // namespace
BENCHMARK_MAIN();
