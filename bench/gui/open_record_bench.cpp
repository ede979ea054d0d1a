// Opening a large record, in FB-300's window (1500x950, the real fonts, the advanced layout):
//
//   OPEN/k/0  the record named at start: from building the App to the end of the first frame that
//             shows the record's board (read in the background, frames drawn a millisecond apart
//             meanwhile);
//   OPEN/k/1  the record handed to the running window (showing a small record): from the hand-over
//             to the end of the first frame that shows its board, frames drawn meanwhile as the
//             window draws them (a millisecond apart);
//   OPEN/1/2  the same with the window showing a copy of the 5 MB record (k 1): the game it
//             replaces is a large one;
//
// with k the record: 0 a small record (a 301-move game), 1 a 300-move main line with 20 side lines
// of 20 moves at every move and a comment on every node (about 120,000 nodes, 5 MB), 2 a short
// game with a 10 MB comment, 3 1,000 variations, 4 300 moves each with full analysis (candidates,
// ownership, policy). Each opening is timed 5 times in turn with the small record's (medians):
// `open_ms`, `small_open_ms` and `extra_ms`, their difference (budget 100 ms); `longest_frame_ms`,
// the longest frame from the hand-over or the start to the last of the 30 frames after the board
// shows, the first frame at start left out (it bakes the fonts with any record) (budget 16 ms).
//
// Usage: tavro_open_record_bench [benchmark flags]; the records are written to a temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/harness/harness.h"
#include "base/heap.h"
#include "base/log.h"
#include "support/analysed_game.h"
#include "support/big_records.h"
#include "support/gui_harness.h"
#include "support/temp_dir.h"

using namespace tavro;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

fs::path write(const fs::path& folder, const std::string& name, const std::string& text) {
  const auto path = folder / name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

gui_testing::GuiOptions window() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  return o;
}

void advanced(gui_testing::GuiHarness& g) {
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
}

bool shows(gui_testing::GuiHarness& g, const fs::path& record) {
  const auto& path = g.app().view().document().path;
  return path && fs::equivalent(*path, record);
}

struct Opening {
  double ms = 0;
  double longest_frame_ms = 0;
  bool opened = false;
};

// Frames a millisecond apart from `t` until the window's board shows `record` (at most `tries`),
// then 30 more; the first `uncounted` frames stay out of the longest frame.
Opening frames_until_shown(gui_testing::GuiHarness& g, const fs::path& record, Clock::time_point t,
                           int tries, int uncounted) {
  Opening o;
  for (int i = 0; i < tries && !o.opened; ++i) {
    const auto f = Clock::now();
    g.frame();
    if (i >= uncounted) o.longest_frame_ms = std::max(o.longest_frame_ms, ms_since(f));
    o.opened = shows(g, record);
    if (!o.opened) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  o.ms = ms_since(t);
  for (int i = 0; i < 30; ++i) {
    const auto f = Clock::now();
    g.frame();
    o.longest_frame_ms = std::max(o.longest_frame_ms, ms_since(f));
  }
  return o;
}

// One opening at start: the App built over the record, frames until its board shows, then 30.
Opening open_at_start(const fs::path& record) {
  gui_testing::GuiHarness g(window());
  advanced(g);
  g.harness().startup.sgf = record;
  // The record is read in the background while the frames are drawn, as in the window.
  g.harness().wait_for_startup_record = false;
  base::log::set_min_level(base::log::Level::Warn);
  const auto t = Clock::now();
  g.start();
  // The first frame bakes the fonts, with any record or none.
  return frames_until_shown(g, record, t, 5000, 1);
}

// One hand-over: a window on `first` is handed `record`; frames a millisecond apart until its
// board shows, then 30.
Opening hand_over(const fs::path& first, const fs::path& record) {
  gui_testing::GuiHarness g(window());
  advanced(g);
  g.harness().startup.sgf = first;
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  g.frames(20);
  const auto t = Clock::now();
  g.app().open_path(record);
  return frames_until_shown(g, record, t, 20000, 0);
}

struct Records {
  testing::TempDir dir{"tavro-open-bench"};
  fs::path small, first, tree, tree_first, comment, variations, analysed;
  Records() {
    small = write(dir.path(), "small.sgf", app::harness::record_of_moves(301));
    first = write(dir.path(), "first.sgf", app::harness::record_of_moves(40));
    tree = write(dir.path(), "tree.sgf", testing::commented_tree_record(300, 20, 20));
    tree_first = write(dir.path(), "tree-first.sgf", testing::commented_tree_record(300, 20, 20));
    comment = write(dir.path(), "comment.sgf", testing::long_comment_record(10 << 20));
    variations = write(dir.path(), "variations.sgf", testing::many_variations_record(1000));
    analysed = gui_testing::write_analysed_game(dir.path(), 300);
  }
  const fs::path& of(std::int64_t k) const {
    switch (k) {
      case 1:
        return tree;
      case 2:
        return comment;
      case 3:
        return variations;
      case 4:
        return analysed;
      default:
        return small;
    }
  }
};

const Records& records() {
  static const Records r;
  return r;
}

void BM_Open(benchmark::State& state) {
  const auto& r = records();
  const fs::path& record = r.of(state.range(0));
  const bool handed = state.range(1) != 0;
  const fs::path& first = state.range(1) == 2 ? r.tree_first : r.first;
  auto open = [&](const fs::path& p) { return handed ? hand_over(first, p) : open_at_start(p); };
  std::vector<double> ms, small_ms;
  double longest = 0;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      const auto s = open(r.small);
      const auto o = open(record);
      if (!o.opened || !s.opened) {
        state.SkipWithError("the record did not open");
        return;
      }
      small_ms.push_back(s.ms);
      ms.push_back(o.ms);
      longest = std::max(longest, o.longest_frame_ms);
    }
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(record));
  state.counters["open_ms"] = median(ms);
  state.counters["small_open_ms"] = median(small_ms);
  state.counters["extra_ms"] = median(ms) - median(small_ms);
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_Open)
    ->Name("OPEN")
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A record is read into the heap as the window's program has it.
  base::set_up_program_heap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
