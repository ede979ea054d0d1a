// The Engine & Model window's advanced figures, as CPU time of the interface thread (median of
// 200 frames):
//
//   TAB      a frame with the window open on the Logs tab (a full log, idle) and on the Advanced
//            KataGo configuration tab (closed sections; with a two-word search), against the same
//            frame with the window closed.
//   WELCOME  a frame of the welcome screen of a first launch.
//
// Usage: tavro_engine_window_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app/app.h"
#include "app/app/windows_registry.h"
#include "base/log.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"

using namespace tavro;
using bench_timing::median;

namespace {

gui_testing::GuiOptions options() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  return o;
}

double frames_cpu(gui_testing::GuiHarness& g) {
  return median(bench_timing::time_each(200, [&] { g.frame(); }));
}

// -1 closed, 2 Logs with 5,000 lines, 3 Advanced, 4 Advanced with a search.
void BM_EngineWindowTab(benchmark::State& state) {
  gui_testing::GuiHarness g(options());
  g.start();
  log::set_min_level(log::Level::Warn);
  const auto tab = state.range(0);
  if (auto log = g.app().engine_log()) {
    for (int i = 0; i < 5000; ++i)
      log->push(engine::LogStream::Stderr, "line " + std::to_string(i) + " of what KataGo wrote");
  }
  if (tab >= 0)
    g.app().run_command(app::command::EngineSetup{static_cast<std::uint8_t>(tab == 4 ? 3 : tab)});
  if (tab == 4) g.ui().memory().put(gui::id("katago_search"), std::string("search threads"));
  g.frames(20);
  double cpu = 0;
  for (auto _ : state) cpu = frames_cpu(g);
  state.counters["cpu_median_ms"] = cpu;
}
BENCHMARK(BM_EngineWindowTab)
    ->Arg(-1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_WelcomeScreen(benchmark::State& state) {
  gui_testing::GuiHarness g(options());
  g.harness().startup.settings.ui.experience.reset();
  g.start();
  log::set_min_level(log::Level::Warn);
  g.frames(20);
  double cpu = 0;
  for (auto _ : state) cpu = frames_cpu(g);
  state.counters["cpu_median_ms"] = cpu;
  state.counters["shown"] = g.app().welcome().has_value() ? 1 : 0;
}
BENCHMARK(BM_WelcomeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
