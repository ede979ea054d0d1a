// The million-node records in FB-300's window (1500x950, the real fonts, the advanced layout with
// its Tree area): HUGE/0 a main line of 1,000,000 moves, HUGE/1 a tree of 1,000,000 nodes with
// 100,000 variations, HUGE/2 a tree 100,000 deep. Each opens the record at its middle move and
// gives: open_ms (the App built and the first frame drawn), rss_mb after 300 frames (and the peak,
// hwm_mb), the frames at rest (median, p99, max), and 200 steps forward: the App's share of a step
// (step_*_ms: the node selected) and the frame after it (step_frame_*_ms). Budgets: every frame
// under 16 ms, a step under 1 ms, under 700 MB.
//
// INSTALL/k hands a huge record to the running window (showing a small game), as a file manager's
// Open does: k 0 the million-move main line, 1 the million-node tree, 2 a short game whose root
// holds a 48 MiB comment, 3 one whose root holds a point list of 300,000 points. Install: the
// frames from the hand-over to the first frame that shows the record (drawn a millisecond apart,
// as the window draws them while a record is read) and on until a frame asks for no other at once
// (the areas that read the whole line take a frame each), install_max_ms (budget 100 ms) and
// install_median_ms; use: the 300 frames after it where it opened, 300 on its first node (the
// comment or the point list shown), 100 more there drawn afresh (as after a change of the App's)
// and 100 steps forward and back again, each step with its frame: use_max_ms (budget 16 ms) and
// use_median_ms, first_node_median_ms, the median of the frames on the first node, and
// first_node_changed_median_ms, that of the frames drawn afresh there.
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
#include <thread>
#include <vector>

#include "app/core/command.h"
#include "app/harness/harness.h"
#include "support/big_records.h"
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
      g.frame();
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

// A short game whose root holds a list of `points` points (the board's 361 over and over).
std::string point_list_record(std::size_t points) {
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]TR";
  out.reserve(points * 4 + 64);
  for (std::size_t i = 0; i < points; ++i) {
    const std::size_t p = i % 361;
    out += '[';
    out += static_cast<char>('a' + p % 19);
    out += static_cast<char>('a' + p / 19);
    out += ']';
  }
  for (std::size_t i = 0; i < 50; ++i) out += ";" + testing::nth_move(i);
  out += ")";
  return out;
}

void BM_Install(benchmark::State& state) {
  testing::TempDir dir("tavro-huge-install");
  const auto record = dir.path() / "huge.sgf";
  const auto first = dir.path() / "first.sgf";
  {
    std::string text;
    switch (state.range(0)) {
      case 0:
        text = testing::main_line_record(1'000'000);
        break;
      case 1:
        text = testing::branching_record(1'000'000, 100'000);
        break;
      case 2:
        text = testing::long_comment_record(48 << 20);
        break;
      default:
        text = point_list_record(300'000);
        break;
    }
    std::ofstream(record, std::ios::binary) << text;
    std::ofstream(first, std::ios::binary) << app::harness::record_of_moves(40);
  }
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.harness().startup.sgf = first;
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  g.frames(20);
  std::vector<double> install, use, first_node, first_node_changed;
  const auto shows = [&] {
    const auto& path = g.app().view().document().path;
    return path && fs::equivalent(*path, record);
  };
  for (auto _ : state) {
    g.app().open_path(record);
    for (int i = 0; i < 20000 && !shows(); ++i) {
      const auto t = Clock::now();
      g.frame();
      install.push_back(ms_since(t));
      if (!shows()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!shows()) {
      state.SkipWithError("the record did not open");
      return;
    }
    // The areas that read the whole line make their records of a long one in frames of their
    // own, each asking for the next at once: the install ends with the first frame that asks for
    // no other at once.
    const auto asks_now = [&] {
      return g.repaint_asked() && g.repaint_delay() && g.repaint_delay()->count() == 0;
    };
    for (int i = 0; i < 50 && asks_now(); ++i) {
      const auto t = Clock::now();
      g.frame();
      install.push_back(ms_since(t));
    }
    for (int i = 0; i < 300; ++i) {
      const auto t = Clock::now();
      g.frame();
      use.push_back(ms_since(t));
    }
    // The first node (the comment, the point list) shown, then steps forward and back again,
    // each with its frame, ending on it.
    const auto start = g.app().view().game().root();
    for (int i = 0; i < 300; ++i) {
      const auto t = Clock::now();
      if (i == 0) g.app().apply(app::session::SelectNode{start});
      g.frame();
      use.push_back(ms_since(t));
      first_node.push_back(use.back());
    }
    // The same node drawn afresh, as in frames that follow a change of the App's (analysis
    // arriving): the areas run their bodies instead of putting back what they drew.
    for (int i = 0; i < 100; ++i) {
      const auto t = Clock::now();
      g.frame();
      use.push_back(ms_since(t));
      first_node_changed.push_back(use.back());
    }
    std::vector<game::NodeKey> line{start};
    for (int i = 0; i < 50; ++i) {
      const auto next = g.app().view().game().first_child(line.back());
      if (!next) break;
      line.push_back(*next);
    }
    for (std::size_t i = 1; i < line.size() * 2 - 1; ++i) {
      const std::size_t at = i < line.size() ? i : 2 * line.size() - 2 - i;
      const auto t = Clock::now();
      g.app().apply(app::session::SelectNode{line[at]});
      g.frame();
      use.push_back(ms_since(t));
    }
  }
  state.counters["nodes"] = static_cast<double>(g.app().view().game().node_count());
  state.counters["install_frames"] = static_cast<double>(install.size());
  state.counters["install_max_ms"] = quantile(install, 1.0);
  state.counters["install_median_ms"] = quantile(install, 0.5);
  state.counters["use_max_ms"] = quantile(use, 1.0);
  state.counters["use_median_ms"] = quantile(use, 0.5);
  state.counters["first_node_median_ms"] = quantile(first_node, 0.5);
  state.counters["first_node_changed_median_ms"] = quantile(first_node_changed, 0.5);
}
BENCHMARK(BM_Install)
    ->Name("INSTALL")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
