// The review chapter's figures, CPU time of the interface thread, in a headless window of the
// toolkit's own font:
//
//   EMPTY          a frame with an empty page window, what the figures' frames are counted against.
//   REVIEW/n       a frame with the chapter's figure n (0 to 5), its report made already; the
//                  figure's share is REVIEW/n less EMPTY (goal: 0.5 ms).
//   REVIEW_PAGE/n  a frame of the page that shows figures 2 and 3 (n = 0) or 4 and 5 (n = 1).
//   REPORT         the figures' review report of the sample game, made afresh (goal: 2 ms).
//   WALK_DATA      the passes figure's frame data: the bands, the losses, the passes and their
//                  lines (goal: 50 µs).
//
// Usage: tavro_help_review_bench [benchmark flags]; the medians of five runs:
//   tavro_help_review_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <functional>

#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/review/data.h"
#include "ui/toolkit/painter.h"

using namespace tavro;
using namespace tavro::ui::help_examples;

namespace {

struct ReviewPage {
  ui::toolkit::Context ui;
  ui::toolkit::RecordingPainter painter;
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  ::tavro::review::MoveClasses classes = ::tavro::review::MoveClasses::defaults();
  ui::board::BoardStyle theme = ui::board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  double now = 0;
  ui::toolkit::Vec2 display{1000, 1400};

  void frame(const std::function<void(Region&, const FigureContext&)>& body) {
    ui.begin_headless_frame(display);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({display.x, display.y});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
    painter.clear();
    const FigureContext context{theme, classes, keys, user, false};
    Region region = make_region(ui, painter, 99, {20, 20}, 640, {{0, 0}, display}, now);
    body(region, context);
    ImGui::End();
    ui.end_headless_frame();
    now += 1.0 / 60;
  }
};

void draw(Region& r, const FigureContext& c, ExampleStates& states, std::uint8_t n) {
  const help::FigureId id{help::FigureChapter::Review, n};
  Region one =
      make_region(r.ui, r.painter, figure_region_id(id), {r.origin.x, r.y}, r.width, r.clip, r.now);
  r.space(draw_figure(id, one, c, states) + 12);
}

void BM_ReviewEmpty(benchmark::State& state) {
  ReviewPage page;
  for (auto _ : state) page.frame([](Region&, const FigureContext&) {});
}
BENCHMARK(BM_ReviewEmpty)->Name("EMPTY")->Unit(benchmark::kMicrosecond);

void BM_ReviewFigure(benchmark::State& state) {
  ReviewPage page;
  const auto n = static_cast<std::uint8_t>(state.range(0));
  auto body = [&](Region& r, const FigureContext& c) { draw(r, c, page.states, n); };
  for (int i = 0; i < 3; ++i) page.frame(body);
  for (auto _ : state) page.frame(body);
}
BENCHMARK(BM_ReviewFigure)->Name("REVIEW")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_ReviewPage(benchmark::State& state) {
  ReviewPage page;
  const std::uint8_t first = state.range(0) == 0 ? 2 : 4;
  auto body = [&](Region& r, const FigureContext& c) {
    draw(r, c, page.states, first);
    draw(r, c, page.states, static_cast<std::uint8_t>(first + 1));
  };
  for (int i = 0; i < 3; ++i) page.frame(body);
  for (auto _ : state) page.frame(body);
}
BENCHMARK(BM_ReviewPage)->Name("REVIEW_PAGE")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_ReviewReport(benchmark::State& state) {
  const Demo demo = ui::help_examples::demo::sample_game();
  const auto classes = ::tavro::review::MoveClasses::defaults();
  for (auto _ : state) {
    ui::help_examples::review::ReportSlot slot;
    benchmark::DoNotOptimize(&ui::help_examples::review::figure_report(slot, demo, classes));
  }
}
BENCHMARK(BM_ReviewReport)->Name("REPORT")->Unit(benchmark::kMicrosecond);

void BM_WalkData(benchmark::State& state) {
  const Demo demo = ui::help_examples::demo::sample_game();
  const auto classes = ::tavro::review::MoveClasses::defaults();
  for (auto _ : state) {
    const auto bands = ui::help_examples::review::class_bands(classes.thresholds);
    const auto losses = ui::help_examples::review::main_line_losses(demo);
    const auto passes = ui::help_examples::review::walk_passes(classes.thresholds, losses, 10, 3);
    benchmark::DoNotOptimize(ui::help_examples::review::walk_captions(passes, classes, 10));
    benchmark::DoNotOptimize(bands.size());
  }
}
BENCHMARK(BM_WalkData)->Name("WALK_DATA")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
