// The engine status, strip, notices and statistics figures.
//
//   WASH-STRIP  a 2560x3 rainbow wash (the progress strip of a wide window): at most 0.05 ms
//   WASH-CHART  a 1200x300 rainbow wash (the chart's band): at most 0.3 ms
//   CHROME      one headless frame's share of the icon (spinning ring), the strip and three
//               notice cards: at most 0.3 ms
//   STATS       the Engine Stats panel over 120 samples, rows and drawing: at most 0.2 ms
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "app/analysis/engine_stats.h"
#include "app/analysis/engine_stats_text.h"
#include "i18n/localizer.h"
#include "ui/activity/activity.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/widgets.h"

using namespace tavro;

namespace {

void wash(benchmark::State& state, float w, float h) {
  double phase = 0;
  for (auto _ : state) {
    ui::activity::WashMesh mesh;
    ui::activity::paint_activity_wash(mesh, {{0, 0}, {w, h}}, 0, phase, 1.0F);
    phase += 0.033;
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
void BM_WashStrip(benchmark::State& state) { wash(state, 2560, 3); }
void BM_WashChart(benchmark::State& state) { wash(state, 1200, 300); }
BENCHMARK(BM_WashStrip)->Name("WASH-STRIP")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WashChart)->Name("WASH-CHART")->Unit(benchmark::kMicrosecond);

// Time spent in `draw` per frame, the frame's own set-up left out.
template <class Draw>
void frames(benchmark::State& state, Draw draw) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ui::toolkit::Context ui;
  for (auto _ : state) {
    state.PauseTiming();
    ui.begin_headless_frame({1500, 950});
    ui::toolkit::begin_background(ui);
    state.ResumeTiming();
    draw(ui);
    state.PauseTiming();
    ui::toolkit::end_background();
    ui.end_headless_frame();
    state.ResumeTiming();
  }
}

void BM_Chrome(benchmark::State& state) {
  notices::Notices list;
  for (int i = 0; i < 3; ++i) list.error(notices::words("The engine stopped " + std::to_string(i)));
  const ui::status::EngineIndicator spinning{
      "Starting engine", {ui::status::RingKind::Spinning, 0}, ui::status::IndicatorTone::Busy};
  frames(state, [&](ui::toolkit::Context& ui) {
    (void)ui::status_draw::status_indicator(ui, spinning);
    ui::status_draw::progress_strip(ui, 0, 1500, true, false, 4, 10, false, 0.4, {0, true});
    list.expire(1.0);
    (void)ui::status_draw::toasts_ui(ui, list);
  });
}
BENCHMARK(BM_Chrome)->Name("CHROME")->Unit(benchmark::kMicrosecond);

void BM_Stats(benchmark::State& state) {
  const auto stats = app::analysis::engine_stats::example_history(std::chrono::steady_clock::now());
  app::analysis::engine_stats::StatsView view;
  view.state = "Ready";
  view.version = "1.15.3";
  frames(state, [&](ui::toolkit::Context& ui) {
    const auto rows = app::analysis::engine_stats::panel_rows(stats.history(), view);
    ui::status_draw::stats_panel(ui, rows, ui::toolkit::rgb(80, 140, 220));
  });
}
BENCHMARK(BM_Stats)->Name("STATS")->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_WashColor(benchmark::State& state) {
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui::activity::wash_color(0, x, 3, 0.5, 1.0F));
    x += 1.3F;
  }
}
BENCHMARK(BM_WashColor)->Name("WASH-COLOUR")->Unit(benchmark::kNanosecond);
void BM_Noise(benchmark::State& state) {
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui::activity::noise3(x, 0.1, 0.96));
    x += 0.03;
  }
}
BENCHMARK(BM_Noise)->Name("NOISE")->Unit(benchmark::kNanosecond);
}  // namespace

BENCHMARK_MAIN();
