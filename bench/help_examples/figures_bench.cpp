// The manual's figures, CPU time of the interface thread, in a headless window of the toolkit's
// own font:
//
//   DEMO       the sample game with the analysis of its 28 positions (goal: 5 ms).
//   EMPTY      a frame with an empty page window, what the figures' frames are counted against.
//   RUNNER     a frame with one animated figure whose drawing step draws nothing: the runner's
//              own share is RUNNER less EMPTY (goal: 20 µs).
//   FIGURE/n   a frame with board figure 12 (n = 0) or 13 (n = 1), a figure's frame less EMPTY
//              (goal: 0.5 ms).
//   SETTINGS   a frame with the Settings chapter's six figures (goal for a page of four: 2 ms).
//
// Usage: tavro_help_examples_bench [benchmark flags].
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <functional>

#include "ui/help/examples/figure.h"
#include "ui/help/examples/kit/demo.h"
#include "ui/help/examples/runner.h"

using namespace tavro;
using namespace tavro::help::examples;

namespace {

struct Page {
  gui::Context ui;
  gui::RecordingPainter painter;
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  review::MoveClasses classes = review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  double now = 0;

  void frame(const std::function<void(Region&, const FigureContext&)>& body) {
    ui.begin_headless_frame({1000, 800});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1000, 800});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
    painter.clear();
    const FigureContext context{theme, classes, keys, user, false};
    Region region = make_region(ui, painter, 99, {20, 20}, 640, {{0, 0}, {1000, 800}}, now);
    body(region, context);
    ImGui::End();
    ui.end_headless_frame();
    now += 1.0 / 60;
  }
};

void BM_Demo(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(demo::sample_game());
}
BENCHMARK(BM_Demo)->Name("DEMO")->Unit(benchmark::kMillisecond);

void BM_Empty(benchmark::State& state) {
  Page page;
  for (auto _ : state) page.frame([](Region&, const FigureContext&) {});
}
BENCHMARK(BM_Empty)->Name("EMPTY")->Unit(benchmark::kMicrosecond);

void BM_Runner(benchmark::State& state) {
  Page page;
  const std::vector<std::string> captions{"one", "two", "three"};
  for (auto _ : state)
    page.frame([&](Region& r, const FigureContext&) {
      (void)animated_figure(r, r.key("bench"), 240, captions, {});
    });
}
BENCHMARK(BM_Runner)->Name("RUNNER")->Unit(benchmark::kMicrosecond);

void BM_Figure(benchmark::State& state) {
  Page page;
  const help::FigureId id{help::FigureChapter::Board,
                          static_cast<std::uint8_t>(12 + state.range(0))};
  for (auto _ : state)
    page.frame(
        [&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); });
}
BENCHMARK(BM_Figure)->Name("FIGURE")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_Settings(benchmark::State& state) {
  Page page;
  for (auto _ : state)
    page.frame([&](Region& r, const FigureContext& c) {
      for (std::uint8_t n = 0; n < 6; ++n)
        (void)draw_figure({help::FigureChapter::Settings, n}, r, c, page.states);
    });
}
BENCHMARK(BM_Settings)->Name("SETTINGS")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
