// The board panels' share of a frame, in CPU time of the interface thread: the Players, Tools and
// Comment bodies drawn in a 420x600 window of their own over the reviewed 300-move game at move
// 150, and the Count window (the count of the position and the window's body) at the same move.
// Usage: tavro_board_panels_bench [benchmark flags].
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <time.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/board/count_score.h"
#include "app/files/document.h"
#include "app/harness/harness.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/board_panels/count_window.h"
#include "ui/panels/registry/registry.h"
#include "ui/shell/interface_states.h"

using namespace tavro;
using bench_timing::median;
using bench_timing::thread_cpu_ms;
namespace fs = std::filesystem;

namespace {

gui_testing::GuiOptions bench_options() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  return o;
}

// Draws `draw` in a window of its own every frame over the 300-move game and records its CPU time.
void run(benchmark::State& state,
         const std::function<void(gui_testing::GuiHarness&, ui::toolkit::Context&,
                                  const ui::toolkit::Rect&)>& draw) {
  const fs::path folder = fs::temp_directory_path() / "tavro-board-panels-bench";
  fs::create_directories(folder);
  gui_testing::GuiHarness g(bench_options());
  if (!gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300))) {
    state.SkipWithError("the record did not open");
    return;
  }
  std::vector<double> cpu;
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({20, 20});
    ImGui::SetNextWindowSize({420, 600});
    ImGui::Begin("panel_bench", nullptr, ImGuiWindowFlags_NoDecoration);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const double c0 = thread_cpu_ms();
    draw(g, ui, ui::toolkit::Rect{{p.x, p.y}, {p.x + 400, p.y + 580}});
    cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  g.frames(20);
  for (auto _ : state) {
    cpu.clear();
    g.frames(300);
  }
  state.counters["cpu_median_ms"] = median(cpu);
}

void body(benchmark::State& state, docking::EditorKind kind) {
  const auto view = docking::AreaView::of(docking::Editor::of(kind));
  run(state,
      [&](gui_testing::GuiHarness& g, ui::toolkit::Context& ui, const ui::toolkit::Rect& rect) {
        app::layout::AreaOutcome outcome;
        // Drawn as a preview: the caches it reads brought up to date first, as the dock does, and
        // nothing it asks for carried out.
        app::harness::CoreSink caches(g.app());
        caches.push(app::panels::RefreshTreeLayout{});
        caches.push(app::findings::RefreshLineFindings{});
        app::core::DroppedCommands commands;
        ui::panels::kit::BodyContext ctx{ui,
                                         g.app().view(),
                                         commands,
                                         g.ui_states().dock.hints,
                                         docking::AreaRef{},
                                         view,
                                         ui::toolkit::id("panel_bench_area"),
                                         rect,
                                         true,
                                         true,
                                         outcome};
        ui::panels::registry::draw_body(ctx, g.ui_states().dock);
      });
}

void BM_Players300(benchmark::State& s) { body(s, docking::EditorKind::players); }
void BM_Tools300(benchmark::State& s) { body(s, docking::EditorKind::tools); }
void BM_Comment300(benchmark::State& s) { body(s, docking::EditorKind::comment); }

void BM_CountWindow300(benchmark::State& state) {
  run(state, [](gui_testing::GuiHarness& g, ui::toolkit::Context& ui, const ui::toolkit::Rect&) {
    const auto& game = g.app().view().game();
    const auto score = app::board::count_score(game, g.app().view().current_node(),
                                               app::board::CountChoice::ByRules);
    if (!score) return;
    ui::board_panels::CountView view;
    view.rules = app::files::rules_label(game.rules());
    view.record_result = game.info().result;
    view.score = &*score;
    view.game_territory = game.rules().territory_scoring();
    auto choice = app::board::CountChoice::ByRules;
    benchmark::DoNotOptimize(
        ui::board_panels::count_window(ui, view, choice, g.app().view().keymap().bindings));
  });
}

}  // namespace

BENCHMARK(BM_Players300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tools300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comment300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountWindow300)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
