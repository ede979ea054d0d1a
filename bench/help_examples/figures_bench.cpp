// The manual's figures, CPU time of the interface thread, in a headless window of the toolkit's
// own font:
//
//   DEMO       the sample game with the analysis of its 28 positions (goal: 5 ms).
//   EMPTY      a frame with an empty page window, what the figures' frames are counted against.
//   RUNNER     a frame with one animated figure whose drawing step draws nothing: the runner's
//              own share is RUNNER less EMPTY (goal: 20 µs).
//   FIGURE/n   a frame with board figure 12 (n = 0) or 13 (n = 1), a figure's frame less EMPTY
//              (goal: 0.5 ms).
//   FILES/n    a frame with the Files chapter's figure n (0 to 5) drawn on the window's draw list,
//              a figure's frame less EMPTY (goal: 0.5 ms).
//   SGF_RUNS   the coloured runs of the text a save of the sample game writes (goal: 100 µs).
//   SETTINGS   a frame with the Settings chapter's six figures (goal for a page of four: 2 ms).
//   ENGINE/n   a frame with the engine chapter's figure n (0 builds, 1 the install story, 2 the
//              Model tab, 3 the options, 4 the log, 5 the failed popover, 6 the update strip),
//              drawn with the window's widgets (goal: 0.5 ms less EMPTY).
//   TREE_FIRST the live Tree figure's first frame: its own sample game built, laid out and drawn
//              (goal: 8 ms).
//   ANIMATED   a frame of a page of four animated figures (pointer, key caps, mouse and a board
//              figure each step) on the window's draw list; the counter core_pct is that frame's
//              CPU time at the figures' 30 frames a second, as a share of one core (goal: 5 %).
//   PANELS/c/n a frame with the panels chapter's figure n of chapter code c (0 the analysis
//              panels, 1 the record panels), its state already built: less EMPTY, a figure's own
//              frame (goal: 0.5 ms).
//   PANELS_FIRST/c/n the same figure's first frame into a fresh cache: its copy of the sample
//              game or its record built, laid out and drawn (goal: 8 ms).
//   GRAPH_HOVER a frame of the Foresight figure (PANELS/0/26) with the pointer sweeping across
//              its map, the rested line played and ringed on the board beside it (goal: 1 ms
//              less EMPTY).
//   STATES     every figure id drawn once into one cache; the counter states_MB is the heap the
//              cache and the figures' frames keep afterwards (goal: 20 MB).
//
// Usage: tavro_help_examples_bench [benchmark flags]; the medians of five runs:
//   tavro_help_examples_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/board/marks.h"
#include "ui/help/examples/figure.h"
#include "ui/help/examples/files/pieces.h"
#include "ui/help/examples/files/runs.h"
#include "ui/help/examples/kit/demo.h"
#include "ui/help/examples/kit/looks.h"
#include "ui/help/examples/kit/paint.h"
#include "ui/help/examples/kit/tree.h"
#include "ui/help/examples/runner.h"
#include "ui/toolkit/painter.h"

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
  gui::Vec2 display{1000, 800};

  // With `drawn` the figures paint into the window's draw list, as in the help window.
  void frame(const std::function<void(Region&, const FigureContext&)>& body, bool drawn = false) {
    ui.begin_headless_frame(display);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({display.x, display.y});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
    painter.clear();
    const FigureContext context{theme, classes, keys, user, false};
    gui::DrawListPainter window(ImGui::GetWindowDrawList(), ui);
    gui::Painter& p = drawn ? static_cast<gui::Painter&>(window) : painter;
    Region region = make_region(ui, p, 99, {20, 20}, 640, {{0, 0}, display}, now);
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

void BM_Files(benchmark::State& state) {
  Page page;
  const help::FigureId id{help::FigureChapter::Files, static_cast<std::uint8_t>(state.range(0))};
  for (auto _ : state)
    page.frame([&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); },
               true);
}
BENCHMARK(BM_Files)->Name("FILES")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_SgfRuns(benchmark::State& state) {
  const std::string text = files_figures::sample_record_text(demo::sample_game(), true);
  for (auto _ : state) benchmark::DoNotOptimize(files_figures::sgf_runs(text, 20));
}
BENCHMARK(BM_SgfRuns)->Name("SGF_RUNS")->Unit(benchmark::kMicrosecond);

void BM_Settings(benchmark::State& state) {
  Page page;
  for (auto _ : state)
    page.frame([&](Region& r, const FigureContext& c) {
      for (std::uint8_t n = 0; n < 6; ++n)
        (void)draw_figure({help::FigureChapter::Settings, n}, r, c, page.states);
    });
}
BENCHMARK(BM_Settings)->Name("SETTINGS")->Unit(benchmark::kMicrosecond);

void BM_Engine(benchmark::State& state) {
  Page page;
  const help::FigureId id{help::FigureChapter::Engine, static_cast<std::uint8_t>(state.range(0))};
  for (int i = 0; i < 3; ++i)
    page.frame([&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); },
               true);
  for (auto _ : state)
    page.frame([&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); },
               true);
}
BENCHMARK(BM_Engine)->Name("ENGINE")->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_TreeFirst(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    kit::TreeFigureState tree = kit::tree_figure_from(demo::sample_game());
    page.frame([&](Region& r, const FigureContext& c) {
      kit::tree_panel_figure(tree, r, r.allocate(220), c);
    });
    benchmark::DoNotOptimize(tree.layout.nodes.size());
  }
}
BENCHMARK(BM_TreeFirst)->Name("TREE_FIRST")->Unit(benchmark::kMillisecond);

void panels_args(benchmark::internal::Benchmark* b) {
  for (const int n : {4, 20, 21, 23, 24, 25, 26, 27}) b->Args({0, n});
  for (const int n : {7, 20, 21, 22, 23, 24, 25, 26, 27}) b->Args({1, n});
}

void BM_Panels(benchmark::State& state) {
  Page page;
  const help::FigureId id{static_cast<help::FigureChapter>(state.range(0)),
                          static_cast<std::uint8_t>(state.range(1))};
  page.frame([&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); });
  for (auto _ : state)
    page.frame(
        [&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); });
}
BENCHMARK(BM_Panels)->Name("PANELS")->Apply(panels_args)->Unit(benchmark::kMicrosecond);

void BM_PanelsFirst(benchmark::State& state) {
  Page page;
  const help::FigureId id{static_cast<help::FigureChapter>(state.range(0)),
                          static_cast<std::uint8_t>(state.range(1))};
  (void)shared_demo(page.states);
  for (auto _ : state) {
    state.PauseTiming();
    auto states = std::make_unique<ExampleStates>();
    (void)shared_demo(*states);
    state.ResumeTiming();
    page.frame([&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, *states); });
  }
}
BENCHMARK(BM_PanelsFirst)->Name("PANELS_FIRST")->Apply(panels_args)->Unit(benchmark::kMillisecond);

// The Foresight figure with the pointer sweeping across its map, 2 points a frame along the
// middle of the map's region, so the lit line moves from node to node and the board beside it
// plays and rings each line.
void BM_GraphHover(benchmark::State& state) {
  Page page;
  const help::FigureId id{help::FigureChapter::AnalysisPanels, 26};
  auto draw = [&] {
    page.frame(
        [&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); });
  };
  draw();
  // The region starts at (20, 20), 640 wide: the map lies right of the 220-point board.
  float x = 262;
  double lit = 0, frames = 0;
  for (auto _ : state) {
    x = x >= 650 ? 262 : x + 2;
    page.ui.input().push(gui::PointerMoved{{x, 170}});
    draw();
    for (const auto& c : page.painter.all<gui::paint::CircleStroke>())
      if (c.stroke == gui::hex(board_marks::PLY_COLOURS[0])) ++lit;
    ++frames;
  }
  // The share of the frames whose board rings a line.
  state.counters["lit"] = frames > 0 ? lit / frames : 0;
}
BENCHMARK(BM_GraphHover)->Name("GRAPH_HOVER")->Unit(benchmark::kMicrosecond);

// Four animated figures of 240 points: each step moves the pointer across a board figure's cards,
// presses a key cap and turns the mouse's wheel.
void BM_AnimatedPage(benchmark::State& state) {
  Page page;
  const std::vector<std::string> captions{"Point at the card.", "Press the key.", "Turn the wheel.",
                                          "Let go."};
  page.display = {1000, 1400};  // the whole page on screen: every figure moves
  auto figures = [&](Region& r, const FigureContext& c) {
    const kit::Measure measure = kit::measure_of(r.ui);
    for (int f = 0; f < 4; ++f) {
      (void)draw_figure({help::FigureChapter::Board, static_cast<std::uint8_t>(12 + f % 2)}, r, c,
                        page.states);
      (void)animated_figure(
          r, gui::id(r.key("anim"), f), 120, captions,
          [&](gui::Painter& p, const gui::Rect& scene, std::size_t step, float phase) {
            const float u = smoothstep(phase);
            const gui::Vec2 tip{scene.min.x + 20 + u * (scene.width() - 60),
                                scene.min.y + 20 + 20 * static_cast<float>(step)};
            (void)kit::paint_label(p, measure, "Shift", step == 1,
                                   {scene.min.x + 60, scene.max.y - 24});
            kit::paint_mouse(p, {scene.max.x - 40, scene.max.y - 40}, step == 2 ? 1.0F : 0.0F);
            kit::paint_pointer(p, phase > 0.4F && phase < 0.55F, tip);
          });
    }
  };
  for (int i = 0; i < 3; ++i) page.frame(figures, true);
  timespec a{}, b{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
  for (auto _ : state) page.frame(figures, true);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
  const double cpu =
      static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) * 1e-9;
  const double per_frame =
      cpu / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  // The figures ask for a frame every 33 ms while they move.
  state.counters["core_pct"] = per_frame * (1000.0 / 33.0) * 100.0;
}
BENCHMARK(BM_AnimatedPage)->Name("ANIMATED")->Unit(benchmark::kMicrosecond);

void BM_States(benchmark::State& state) {
  for (auto _ : state) {
    auto page = std::make_unique<Page>();
    page->frame([](Region&, const FigureContext&) {});
    const std::size_t before = mallinfo2().uordblks;
    for (int frame = 0; frame < 2; ++frame) {
      page->frame([&](Region& r, const FigureContext& c) {
        for (std::uint8_t chapter = 0; chapter < 14; ++chapter) {
          for (std::uint8_t n = 0; n < 30; ++n) {
            const help::FigureId id{static_cast<help::FigureChapter>(chapter), n};
            Region one = make_region(r.ui, r.painter, figure_region_id(id), r.origin, r.width,
                                     r.clip, r.now);
            (void)draw_figure(id, one, c, page->states);
          }
        }
        auto [demo, tree] = state_for<kit::TreeFigureHolder>(page->states, r.key("tree"));
        if (!tree.figure) tree.figure = kit::tree_figure_from(demo::sample_game());
        kit::tree_panel_figure(*tree.figure, r, r.allocate(220), c);
      });
    }
    const std::size_t after = mallinfo2().uordblks;
    state.counters["states_MB"] =
        static_cast<double>(after > before ? after - before : 0) / (1024.0 * 1024.0);
    state.counters["states"] = static_cast<double>(page->states.size());
  }
}
BENCHMARK(BM_States)->Name("STATES")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
