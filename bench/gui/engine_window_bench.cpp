// The Engine & Model window's advanced figures, as CPU time of the interface thread (median of
// 200 frames):
//
//   TAB      a frame with the window open on the Engine tab (60 builds, 4 GPUs), the Model tab
//            (1,000 models), the Logs tab (a full log, idle) and the Advanced KataGo configuration
//            tab (closed sections; with a two-word search), against the same frame with the window
//            closed.
//   WELCOME  a frame of the welcome screen of a first launch.
//   FB-300   the FB-300 frame (1500x950, the analysed 300-move game at move 150, advanced layout,
//            real fonts) with the window closed (-1) and open on each tab (0 Engine, 1 Model, 2
//            Logs with a full log, 3 Advanced): the window's share is the difference of the
//            medians.
//
// Usage: tavro_engine_window_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/core/windows_registry.h"
#include "app/engine_window/engine_setup_state.h"
#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "app/updates/catalogue.h"
#include "base/log.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/shell/interface_states.h"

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

// Sixty builds of every back end, 1,000 models, and a computer with four GPUs.
void store_large_catalogues(gui_testing::GuiHarness& g) {
  std::vector<provision::EngineAsset> builds;
  for (int i = 0; i < 60; ++i) {
    provision::EngineAsset b;
    b.id = "katago-1.16." + std::to_string(i);
    b.version = "1.16." + std::to_string(i);
    b.backend = static_cast<provision::Backend>(i % 9);
    b.os = "linux";
    b.arch = "x64";
    b.size = 40'000'000 + static_cast<std::uint64_t>(i) * 1'000'000;
    b.priority = i % 7;
    if (b.backend == provision::Backend::Cuda)
      b.requires_.push_back({provision::Requirement::Nvidia{"6.0", "525"}});
    builds.push_back(std::move(b));
  }
  std::vector<provision::ModelAsset> models;
  for (int i = 0; i < 1000; ++i) {
    provision::ModelAsset m;
    m.id = "kata1-b" + std::to_string(6 + 2 * (i % 12)) + "c" + std::to_string(96 + 32 * (i % 5)) +
           "nbt-s" + std::to_string(1000 + i) + "-d" + std::to_string(i);
    m.elo = 10000.0 + i;
    m.size = 20'000'000 + static_cast<std::uint64_t>(i) * 100'000;
    m.recommended = i == 500;
    models.push_back(std::move(m));
  }
  app::updates::set_engine_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{builds});
  app::updates::set_model_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::ModelAsset>{models});
  {
    app::engine_window::EngineSetupWindowState& s =
        g.app().engine_window().state_mut().engine_setup_window;
    if (!s.facts) s.facts.emplace();
    s.facts->machine.avx2 = true;
    s.facts->machine.gpus.devices.clear();
    for (int i = 0; i < 4; ++i) {
      provision::Device d;
      d.name = "GPU " + std::to_string(i);
      d.vendor = provision::GpuVendor{i % 2 == 0 ? provision::GpuVendor::Kind::Nvidia
                                                 : provision::GpuVendor::Kind::Amd};
      d.integrated = false;
      d.memory = (8ULL + static_cast<std::uint64_t>(i)) << 30;
      s.facts->machine.gpus.devices.push_back(d);
    }
    s.facts->machine.gpus.nvidia = provision::NvidiaGpus{"580.65.06", {{8, 9}}};
  }
  g.ui_states().engine_setup.show_all = true;
}

// -1 closed, 0 Engine, 1 Model, 2 Logs with 5,000 lines, 3 Advanced, 4 Advanced with a search.
void BM_EngineWindowTab(benchmark::State& state) {
  gui_testing::GuiHarness g(options());
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  const auto tab = state.range(0);
  if (auto log = g.harness().engine_log) {
    for (int i = 0; i < 5000; ++i)
      log->push(engine::LogStream::Stderr, "line " + std::to_string(i) + " of what KataGo wrote");
  }
  if (tab >= 0)
    g.app().run_command(app::actions::EngineSetup{static_cast<std::uint8_t>(tab == 4 ? 3 : tab)});
  if (tab == 4)
    g.ui().memory().put(ui::toolkit::id("katago_search"), std::string("search threads"));
  if (tab == 0 || tab == 1) {
    // The facts gathered on opening, and the catalogues' fetches answered, before the large lists
    // go in.
    g.frames_until(
        [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000);
    g.frames(5);
    store_large_catalogues(g);
  }
  g.frames(20);
  double cpu = 0;
  for (auto _ : state) cpu = frames_cpu(g);
  state.counters["cpu_median_ms"] = cpu;
}
BENCHMARK(BM_EngineWindowTab)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_WelcomeScreen(benchmark::State& state) {
  gui_testing::GuiHarness g(options());
  g.harness().startup.settings.ui.experience.reset();
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  g.frames(20);
  double cpu = 0;
  for (auto _ : state) cpu = frames_cpu(g);
  state.counters["cpu_median_ms"] = cpu;
  state.counters["shown"] = g.app().view().files().questions.welcome().screen.has_value() ? 1 : 0;
}
BENCHMARK(BM_WelcomeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EngineWindowFB300(benchmark::State& state) {
  static const auto record = gui_testing::write_analysed_game(
      std::filesystem::temp_directory_path() / "tavro-engine-window-bench-record", 300);
  gui_testing::GuiHarness g(options());
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  if (!gui_testing::start_on_analysed_game(g, record)) {
    state.SkipWithError("the record did not open");
    return;
  }
  if (auto log = g.harness().engine_log) {
    for (int i = 0; i < 5000; ++i)
      log->push(engine::LogStream::Stderr, "line " + std::to_string(i) + " of what KataGo wrote");
  }
  const auto tab = state.range(0);
  if (tab >= 0) {
    g.app().run_command(app::actions::EngineSetup{static_cast<std::uint8_t>(tab)});
    g.frames_until(
        [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000);
  }
  g.frames(20);
  double cpu = 0;
  for (auto _ : state) cpu = frames_cpu(g);
  state.counters["cpu_median_ms"] = cpu;
}
BENCHMARK(BM_EngineWindowFB300)->DenseRange(-1, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
