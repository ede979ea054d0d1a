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
//   PROGRESS   the progress bar styles' frame on the window's draw list (goal: 0.5 ms less
//              EMPTY).
//   ENGINE/n   a frame with the engine chapter's figure n (0 builds, 1 the install story, 2 the
//              Model tab, 3 the options, 4 the log, 5 the failed popover, 6 the update strip),
//              drawn with the window's widgets (goal: 0.5 ms less EMPTY).
//   TREE_FIRST the live Tree figure's first frame: its own sample game built, laid out and drawn
//              (goal: 8 ms).
//   ANIMATED   a page of the manual open in the help window for 60 s of wall time, its frames
//              drawn as the program paces them (when the figures ask, no vsync), in a headless
//              window of the help window's size with the program's fonts: core_pct is the share of
//              one core the process used meanwhile by its own processor clock (goal: 5 %). The
//              page is the one with the most animated figures unless --animated_page=N names one;
//              --animated_seconds=S shortens the minute.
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
// Usage: tavro_help_examples_bench [--animated_page=N] [--animated_seconds=S] [benchmark flags];
// the medians of five runs:
//   tavro_help_examples_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <variant>

#include "help/page.h"
#include "i18n/localizer.h"
#include "ui/board/marks.h"
#include "ui/fonts/fonts.h"
#include "ui/help/window.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/files/pieces.h"
#include "ui/help_examples/files/runs.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/looks.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/tree.h"
#include "ui/help_examples/runner.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/painter.h"

using namespace tavro;
using namespace tavro::ui::help_examples;

namespace {

struct Page {
  ui::toolkit::Context ui;
  ui::toolkit::RecordingPainter painter;
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  review::MoveClasses classes = review::MoveClasses::defaults();
  ui::board::BoardStyle theme = ui::board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  double now = 0;
  ui::toolkit::Vec2 display{1000, 800};

  // With `drawn` the figures paint into the window's draw list, as in the help window.
  void frame(const std::function<void(Region&, const FigureContext&)>& body, bool drawn = false) {
    ui.begin_headless_frame(display);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({display.x, display.y});
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
    painter.clear();
    const FigureContext context{theme, classes, keys, user, false};
    ui::toolkit::DrawListPainter window(ImGui::GetWindowDrawList(), ui);
    ui::toolkit::Painter& p = drawn ? static_cast<ui::toolkit::Painter&>(window) : painter;
    Region region = make_region(ui, p, 99, {20, 20}, 640, {{0, 0}, display}, now);
    body(region, context);
    ImGui::End();
    ui.end_headless_frame();
    now += 1.0 / 60;
  }
};

void BM_Demo(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ui::help_examples::demo::sample_game());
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
  const std::string text = ui::help_examples::files_figures::sample_record_text(
      ui::help_examples::demo::sample_game(), true);
  for (auto _ : state)
    benchmark::DoNotOptimize(ui::help_examples::files_figures::sgf_runs(text, 20));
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

// The progress bar styles' frame in the window's draw list.
void BM_Progress(benchmark::State& state) {
  Page page;
  for (auto _ : state)
    page.frame(
        [&](Region& r, const FigureContext& c) {
          (void)draw_figure({help::FigureChapter::Settings, 3}, r, c, page.states);
        },
        true);
}
BENCHMARK(BM_Progress)->Name("PROGRESS")->Unit(benchmark::kMicrosecond);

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
    ui::help_examples::kit::TreeFigureState tree =
        ui::help_examples::kit::tree_figure_from(ui::help_examples::demo::sample_game());
    page.frame([&](Region& r, const FigureContext& c) {
      ui::help_examples::kit::tree_panel_figure(tree, r, r.allocate(220), c);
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
    page.ui.input().push(ui::toolkit::PointerMoved{{x, 170}});
    draw();
    for (const auto& c : page.painter.all<ui::toolkit::paint::CircleStroke>())
      if (c.stroke == ui::toolkit::hex(ui::board::PLY_COLOURS[0])) ++lit;
    ++frames;
  }
  // The share of the frames whose board rings a line.
  state.counters["lit"] = frames > 0 ? lit / frames : 0;
}
BENCHMARK(BM_GraphHover)->Name("GRAPH_HOVER")->Unit(benchmark::kMicrosecond);

// ANIMATED: a page of the manual open in the help window for a minute, as the program draws it:
// the window's own body (the contents, the page with its figures) in a headless window of the
// help window's first size with the program's fonts, each frame drawn when the frame before asked
// for it (the time the figures asked, no vsync; a window that asks for nothing sleeps), and the
// processor time the whole process spent meanwhile by its own clock.

// The page (none: the page with the most animated figures) and the seconds it stays open.
std::optional<help::PageId> g_animated_page;
double g_animated_seconds = 60;

// Whether a figure drawn alone, in view and left alone, keeps asking for frames (its next within
// a step of its story: a story standing still between its moves asks for the frame where it moves
// again; or the paced frames of what shows the engine at work).
bool keeps_moving(help::FigureId id) {
  Page page;
  bool moving = true;
  for (int i = 0; i < 6; ++i) {
    page.frame([&](Region& r, const FigureContext& c) { (void)draw_figure(id, r, c, page.states); },
               true);
    const auto asked = page.ui.take_repaint();
    const bool paced = ui::toolkit::take_paced_repaint(page.ui);
    if (i >= 3)
      moving = moving && (paced || (asked && *asked - std::chrono::steady_clock::now() <=
                                                 std::chrono::duration<double>(STEP_WIDE)));
  }
  return moving;
}

struct AnimatedCount {
  help::PageId page = 0;
  int animated = 0;
  int figures = 0;
};

// The figures of a page that keep moving.
AnimatedCount count_animated(help::PageId page, const help::PageContext& ctx) {
  static std::map<std::pair<int, int>, bool> seen;
  AnimatedCount out{page, 0, 0};
  for (const help::HelpBlock& b : help::page_content(page, ctx).blocks) {
    const auto* f = std::get_if<help::block::Figure>(&b);
    if (f == nullptr) continue;
    ++out.figures;
    const std::pair<int, int> key{static_cast<int>(f->id.chapter), f->id.number};
    auto it = seen.find(key);
    if (it == seen.end()) it = seen.emplace(key, keeps_moving(f->id)).first;
    out.animated += it->second ? 1 : 0;
  }
  return out;
}

std::chrono::nanoseconds process_cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void BM_AnimatedPage(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const help::PageContext ctx{keys.bindings, false};
  AnimatedCount shown;
  if (g_animated_page) {
    shown = count_animated(*g_animated_page, ctx);
  } else {
    for (help::PageId p = 0; p <= help::LAST_PAGE; ++p) {
      const AnimatedCount c = count_animated(p, ctx);
      if (c.animated > shown.animated) shown = c;
    }
  }
  for (auto _ : state) {
    ui::toolkit::Context ui;
    ui::fonts::install(ui, *i18n::LanguageId::parse("en"));
    std::optional<ui::toolkit::FontDefinitions> defs = ui.take_pending_fonts();
    if (defs) {
      ui.make_current();
      const auto roles = ui::toolkit::build_font_atlas(*ui.atlas(), *defs);
      unsigned char* pixels = nullptr;
      int w = 0, h = 0;
      ui.atlas()->GetTexDataAsAlpha8(&pixels, &w, &h);
      ui.atlas()->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
      ui.set_role_fonts(roles);
      ImGui::GetIO().FontDefault = roles[0];
    }
    ::tavro::settings::Settings user;
    ui::help::HelpWindowState window;
    window.help.page = shown.page;
    const ui::help::Host host{keys, false, &user};
    const ui::toolkit::Vec2 size = window.size;
    Clock::time_point last = Clock::now();
    const auto frame = [&] {
      const Clock::time_point now = Clock::now();
      ui.begin_headless_frame(size, std::chrono::duration<float>(now - last).count());
      last = now;
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({size.x, size.y});
      ImGui::Begin("help", nullptr, ImGuiWindowFlags_NoDecoration);
      (void)ui::help::window_contents(ui, window, host);
      ImGui::End();
      ui.end_headless_frame();
    };
    // The next frame the window would draw: the earliest asked for, the paced frames about twelve
    // a second, a window still laying out at once; none when nothing was asked.
    const auto next_frame = [&](Clock::time_point drawn) -> std::optional<Clock::time_point> {
      std::optional<Clock::time_point> at = ui.take_repaint();
      if (ui::toolkit::take_paced_repaint(ui)) {
        const Clock::time_point paced = drawn + ui::toolkit::WakePacer::GAP;
        if (!at || paced < *at) at = paced;
      }
      if (ui.layout_settling()) at = drawn;
      return at;
    };
    // A second for the first frames (the fonts, the page's states), then the measured minute.
    const Clock::time_point settle = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < settle) {
      frame();
      if (const auto at = next_frame(Clock::now()))
        std::this_thread::sleep_until(*at);
      else
        std::this_thread::sleep_until(settle);
    }
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(g_animated_seconds));
    const std::chrono::nanoseconds cpu_start = process_cpu();
    std::int64_t frames = 0;
    std::chrono::nanoseconds frame_cpu{};
    while (Clock::now() < end) {
      const std::chrono::nanoseconds before = process_cpu();
      frame();
      frame_cpu += process_cpu() - before;
      ++frames;
      const auto at = next_frame(Clock::now());
      std::this_thread::sleep_until(at ? std::min(*at, end) : end);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = std::chrono::duration<double>(process_cpu() - cpu_start).count();
    state.counters["page"] = shown.page;
    state.counters["figures"] = shown.figures;
    state.counters["animated_figures"] = shown.animated;
    state.counters["frames_per_s"] = static_cast<double>(frames) / wall;
    state.counters["frame_ms"] =
        frames > 0 ? std::chrono::duration<double, std::milli>(frame_cpu).count() /
                         static_cast<double>(frames)
                   : 0.0;
    // The share of one core the process used while the page was open, in percent.
    state.counters["core_pct"] = 100.0 * cpu / wall;
  }
  state.SetLabel(help::page_title(shown.page));
}
BENCHMARK(BM_AnimatedPage)->Name("ANIMATED")->Unit(benchmark::kSecond)->Iterations(1);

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
        auto [demo, tree] =
            state_for<ui::help_examples::kit::TreeFigureHolder>(page->states, r.key("tree"));
        if (!tree.figure)
          tree.figure =
              ui::help_examples::kit::tree_figure_from(ui::help_examples::demo::sample_game());
        ui::help_examples::kit::tree_panel_figure(*tree.figure, r, r.allocate(220), c);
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

// The bench's own flags, before the benchmark library's: --animated_page=N (0 to 81) and
// --animated_seconds=S.
int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.starts_with("--animated_page=")) {
      g_animated_page = help::page_from_byte(
          static_cast<unsigned>(std::strtoul(argv[i] + a.find('=') + 1, nullptr, 10)));
    } else if (a.starts_with("--animated_seconds=")) {
      g_animated_seconds = std::max(1.0, std::strtod(argv[i] + a.find('=') + 1, nullptr));
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
