// The million-node records in FB-300's window (1500x950, the real fonts, the advanced layout with
// its Tree area): HUGE/0 a main line of 1,000,000 moves, HUGE/1 a tree of 1,000,000 nodes with
// 100,000 variations, HUGE/2 a tree 100,000 deep. Each opens the record at its middle move and
// gives: open_ms (the App built and the first frame drawn), rss_mb after 300 frames (and the peak,
// hwm_mb), the frames at rest (median, p99, max), and 200 steps forward: the App's share of a step
// (step_*_ms: the node selected) and the frame after it (step_frame_*_ms). Budgets: every frame
// under 16 ms, a step under 1 ms, under 700 MB.
//
// Usage: tavro_huge_record_bench [benchmark flags]; the records are written to a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/harness/harness.h"
#include "support/gui_harness.h"
#include "support/huge_records.h"
#include "support/temp_dir.h"

using namespace tavro;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

// VmRSS or VmHWM of this process, in MB.
double status_mb(const char* key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
  return 0;
}

void BM_HugeRecord(benchmark::State& state) {
  testing::TempDir dir("tavro-huge");
  const auto record = dir.path() / "huge.sgf";
  std::size_t middle = 0;
  {
    std::string text;
    switch (state.range(0)) {
      case 0:
        text = testing::main_line_record(1'000'000);
        middle = 500'000;
        break;
      case 1:
        text = testing::branching_record(1'000'000, 100'000);
        middle = 250'000;
        break;
      default:
        text = testing::deep_record(100'000);
        middle = 50'000;
        break;
    }
    std::ofstream(record, std::ios::binary) << text;
  }
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.harness().startup.sgf = record;
  g.harness().startup.move = static_cast<std::uint32_t>(middle);
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  const auto opening = Clock::now();
  g.start();
  g.frame();
  const double open_ms = ms_since(opening);
  base::log::set_min_level(base::log::Level::Warn);
  if (g.app().view().game().node_count() < 100'000) {
    state.SkipWithError("the record did not open");
    return;
  }
  std::vector<double> rest, step, step_frame;
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) {
      const auto t = Clock::now();
      g.changed_frame();
      rest.push_back(ms_since(t));
    }
    for (int i = 0; i < 200; ++i) {
      const auto& game = g.app().view().game();
      const auto next = game.first_child(g.app().view().current_node());
      if (!next) break;
      auto t = Clock::now();
      g.app().apply(app::session::SelectNode{*next});
      step.push_back(ms_since(t));
      t = Clock::now();
      g.frame();
      step_frame.push_back(ms_since(t));
    }
  }
  state.counters["nodes"] = static_cast<double>(g.app().view().game().node_count());
  state.counters["open_ms"] = open_ms;
  state.counters["rss_mb"] = status_mb("VmRSS:");
  state.counters["hwm_mb"] = status_mb("VmHWM:");
  state.counters["rest_median_ms"] = quantile(rest, 0.5);
  state.counters["rest_p99_ms"] = quantile(rest, 0.99);
  state.counters["rest_max_ms"] = quantile(rest, 1.0);
  state.counters["step_median_ms"] = quantile(step, 0.5);
  state.counters["step_max_ms"] = quantile(step, 1.0);
  state.counters["step_frame_median_ms"] = quantile(step_frame, 0.5);
  state.counters["step_frame_max_ms"] = quantile(step_frame, 1.0);
}
BENCHMARK(BM_HugeRecord)
    ->Name("HUGE")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
