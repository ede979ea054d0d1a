// The figures of the questions and small windows.
//
//   PASS     Core::windows_ui with every window closed (rows that draw nothing): per pass.
//   DIALOG   a frame of the reviewed 300-move game with the New Game window open, against the
//            same frame with every window closed: CPU time of the interface thread, median.
//   DEFAULTS the New Game form from the remembered values, with its defaults followed.
//   CREDITS  what the Credits window reads each frame: the library list (parsed once) and every
//            licence's tokens.
//   REANALYZE a 5,000-node game re-analysed with no filter: the longest frame step (the batch
//            sent), over every step until the queue is empty.
//
// Usage: tavro_dialogs_bench [benchmark flags].
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/forms/credits.h"
#include "app/forms/new_game.h"
#include "app/questions/questions.h"
#include "base/log.h"
#include "keymap/action.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"

using namespace tavro;
using bench_timing::median;
using bench_timing::quantile;
using bench_timing::thread_cpu_ms;
namespace fs = std::filesystem;

namespace {

class NoRows final : public app::core::WindowRows {
 public:
  void store_close_chords(std::span<const keymap::KeyChord>) override {}
  app::core::WindowResult draw(const app::core::WindowSpec&) override { return {}; }
};

void BM_WindowPassClosed(benchmark::State& state) {
  app::harness::Harness h;
  auto& a = h.start();
  base::log::set_min_level(base::log::Level::Warn);
  NoRows rows;
  for (auto _ : state) a.windows_ui(rows);
}
BENCHMARK(BM_WindowPassClosed)->Unit(benchmark::kMicrosecond);

void BM_DialogFrame(benchmark::State& state) {
  const auto folder = fs::temp_directory_path() / "tavro-dialogs-bench";
  fs::create_directories(folder);
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300));
  if (state.range(0) == 1) g.app().perform(keymap::Action::NewGame);
  g.frames(20);
  std::vector<double> cpu;
  for (auto _ : state) {
    cpu.clear();
    for (int i = 0; i < 300; ++i) {
      const double c0 = thread_cpu_ms();
      g.frame();
      cpu.push_back(thread_cpu_ms() - c0);
    }
  }
  state.counters["cpu_median_ms"] = median(cpu);
  state.counters["new_game_open"] =
      g.app().view().window_open(app::core::WindowId::NewGame) ? 1 : 0;
  fs::remove_all(folder);
}
BENCHMARK(BM_DialogFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NewGameDefaults(benchmark::State& state) {
  settings::NewGamePrefs prefs;
  prefs.handicap = 4;
  for (auto _ : state) {
    auto f = app::forms::new_game::fill(prefs, "2026-12-16");
    app::forms::new_game::follow_defaults(f);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_NewGameDefaults)->Unit(benchmark::kMicrosecond);

void BM_CreditsFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t n = 0;
    for (const auto& lib : app::forms::credits::libraries())
      n += app::forms::credits::licence_tokens(lib.licence).size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_CreditsFrame)->Unit(benchmark::kMicrosecond);

void BM_Reanalyze5000(benchmark::State& state) {
  std::string sgf = "(;GM[1]SZ[19]";
  for (int i = 0; i < 4999; ++i) {
    const char x = static_cast<char>('a' + i % 19);
    const char y = static_cast<char>('a' + (i / 19) % 19);
    sgf += (i % 2 == 0 ? ";B[" : ";W[") + std::string{x, y} + "]";
  }
  sgf += ")";
  app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("long.sgf", sgf);
  auto& a = h.start();
  base::log::set_min_level(base::log::Level::Warn);
  double longest_tick = 0;
  double longest_frame = 0;
  std::size_t steps = 0;
  std::size_t frames_over = 0;
  for (auto _ : state) {
    double c0 = thread_cpu_ms();
    a.apply(app::questions::Reanalyze{
        app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 100, false}});
    longest_tick = thread_cpu_ms() - c0;
    while (!a.view().files().questions.dialogs().reanalyze_queue.empty()) {
      c0 = thread_cpu_ms();
      (void)a.questions().reanalyze_tick(a.questions_needs());
      longest_tick = std::max(longest_tick, thread_cpu_ms() - c0);
      c0 = thread_cpu_ms();
      h.frame();
      const double frame = thread_cpu_ms() - c0;
      longest_frame = std::max(longest_frame, frame);
      frames_over += frame > 8.0 ? 1 : 0;
      ++steps;
    }
  }
  state.counters["longest_tick_ms"] = longest_tick;
  state.counters["longest_frame_ms"] = longest_frame;
  state.counters["frames_over_8ms"] = static_cast<double>(frames_over);
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["nodes"] = static_cast<double>(a.view().game().node_count());
  state.counters["queued"] =
      static_cast<double>(a.view().notices().count("files-reanalyze-queued"));
}
BENCHMARK(BM_Reanalyze5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
