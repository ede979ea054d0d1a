// The analysis panels' share of a frame, in CPU time of the interface thread: each body drawn in
// a 420x600 window of its own over the reviewed 300-move game at move 150 (the Summary, the Move
// Controls, the Moves list and the Candidates), the Moves list over a line of 1,000 moves once its
// rows are built, and the Candidates table over 60 rows. Usage: tavro_review_panels_bench
// [benchmark flags].
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/panels/candidates/candidates.h"
#include "ui/panels/moves/moves.h"
#include "ui/panels/moves/rules.h"
#include "ui/panels/moves/state.h"
#include "ui/panels/registry/registry.h"
#include "ui/shell/interface_states.h"

using namespace tavro;
using bench_timing::median;
using bench_timing::quantile;
using bench_timing::thread_cpu_ms;
namespace fs = std::filesystem;

namespace {

// A 1500 × 950 window with the real fonts, its text not read back.
gui_testing::GuiOptions bench_options() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  return o;
}

// Draws the kind's registered body in a window of its own every frame and records its CPU time.
void run_body(benchmark::State& state, std::size_t moves, std::uint32_t at,
              docking::EditorKind kind) {
  const fs::path folder = fs::temp_directory_path() / "tavro-panels-bench";
  fs::create_directories(folder);
  gui_testing::GuiHarness g(bench_options());
  const bool loaded =
      gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, moves), at);
  if (!loaded) {
    state.SkipWithError("the record did not open");
    return;
  }
  std::vector<double> cpu;
  const auto view = docking::AreaView::of(docking::Editor::of(kind));
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({20, 20});
    ImGui::SetNextWindowSize({420, 600});
    ImGui::Begin("panel_bench", nullptr, ImGuiWindowFlags_NoDecoration);
    app::layout::AreaOutcome outcome;
    const ImVec2 p = ImGui::GetCursorScreenPos();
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
                                     ui::toolkit::Rect{{p.x, p.y}, {p.x + 400, p.y + 580}},
                                     true,
                                     true,
                                     outcome};
    const double c0 = thread_cpu_ms();
    ui::panels::registry::draw_body(ctx, g.ui_states().dock);
    cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  g.frames(20);  // the caches and the first layouts settle
  for (auto _ : state) {
    cpu.clear();
    g.frames(300);
  }
  state.counters["cpu_median_ms"] = median(cpu);
  state.counters["moves"] = static_cast<double>(moves);
  state.counters["row_builds"] = static_cast<double>(g.ui_states().dock.moves.builds);
}

void BM_Summary300(benchmark::State& s) { run_body(s, 300, 150, docking::EditorKind::summary); }
void BM_MoveControls300(benchmark::State& s) {
  run_body(s, 300, 150, docking::EditorKind::move_controls);
}
void BM_Moves300(benchmark::State& s) { run_body(s, 300, 150, docking::EditorKind::moves); }
void BM_Candidates300(benchmark::State& s) {
  run_body(s, 300, 150, docking::EditorKind::candidates);
}
// The Candidates table alone over 60 rows, its widths measured once as the body keeps them.
void BM_Candidates60(benchmark::State& state) {
  gui_testing::GuiHarness g(bench_options());
  g.start();
  std::vector<ui::panels::candidates::CandidateRow> rows(60);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto& r = rows[i];
    r.texts = {"Q" + std::to_string(i % 19 + 1),    "\u22120." + std::to_string(i % 10),
               "4" + std::to_string(i % 10) + ".5", "+1." + std::to_string(i % 10),
               std::to_string(i % 30) + ".0%",      std::to_string(1000 - i),
               std::to_string(i % 9) + ".1"};
    r.class_index = i % 6;
    r.move =
        review::Vertex::at(static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 19));
    r.first = i == 0;
    if (i % 3 == 0) {
      r.shape = "One-point jump";
      r.shape_info = ui::review_panels::ShapeInfo{};
      r.shape_info->name = "One-Point Jump";
    }
  }
  const std::vector<ui::toolkit::Color> palette{ui::toolkit::rgb(200, 40, 40),
                                                ui::toolkit::rgb(40, 200, 40)};
  std::optional<ui::panels::candidates::CandidateWidths> widths;
  std::vector<double> cpu;
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({20, 20});
    ImGui::SetNextWindowSize({420, 600});
    ImGui::Begin("candidates_bench", nullptr, ImGuiWindowFlags_NoDecoration);
    if (!widths) widths = ui::panels::candidates::measure_rows(ui, rows, game::Color::Black, 30);
    ui::panels::candidates::CandidatesInput in;
    in.area_id = ui::toolkit::id("candidates_bench_area");
    in.class_palette = palette;
    in.widths = &*widths;
    in.widest_coordinate = 30;
    const double c0 = thread_cpu_ms();
    (void)ui::panels::candidates::candidates_panel_ui(ui, in, &rows);
    cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  g.frames(20);
  for (auto _ : state) {
    cpu.clear();
    g.frames(300);
  }
  state.counters["cpu_median_ms"] = median(cpu);
  state.counters["candidates"] = 60;
}
// The Moves list alone over 1,000 rows (a line longer than a record without captures can be),
// every third with a shape name, its widths measured once as the body keeps them.
void BM_Moves1000(benchmark::State& state) {
  gui_testing::GuiHarness g(bench_options());
  g.start();
  std::vector<ui::panels::moves::MoveRow> rows(1000);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto& r = rows[i];
    r.number = static_cast<std::uint32_t>(i + 1);
    r.color = static_cast<game::Color>(i % 2);
    r.point_text = "Q" + std::to_string(i % 19 + 1);
    r.change_known = true;
    r.change_text = "\u22120." + std::to_string(i % 10);
    r.class_index = i % 6;
    r.visits_text = std::to_string(i % 100) + ".0%";
    r.best_move = review::Vertex::at(3, 3);
    r.best_text = "D16";
    r.node = game::NodeKey{static_cast<std::uint32_t>(i + 1), 1};
    if (i % 3 == 0) {
      r.shape = ui::review_panels::ShapeInfo{};
      r.shape->name = "One-Point Jump";
      r.shape_name = "One-point jump";
    }
  }
  std::optional<ui::panels::moves::MovesWidths> widths;
  std::vector<ui::panels::moves::PairCells> pairs;
  std::vector<double> cpu;
  std::vector<double> measured;
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({20, 20});
    ImGui::SetNextWindowSize({420, 600});
    ImGui::Begin("moves_bench", nullptr, ImGuiWindowFlags_NoDecoration);
    const double m0 = thread_cpu_ms();
    if (!widths) {
      ui::panels::moves::Measures m;
      m.self = &ui;
      m.body = [](const std::string& t, const void* self) {
        const auto* c = static_cast<const tavro::ui::toolkit::Context*>(self);
        return c->measure_text(tavro::ui::toolkit::FontRole::Body, t).x / c->zoom();
      };
      m.heading = [](const std::string& t, const void* self) {
        const auto* c = static_cast<const tavro::ui::toolkit::Context*>(self);
        return c->measure_text(tavro::ui::toolkit::FontRole::Small, t).x / c->zoom();
      };
      m.widest_coordinate = 30;
      m.change_heading = "Loss";
      m.visits_heading = "Visits";
      m.move_heading = "Move";
      m.best_heading = "Best";
      widths = ui::panels::moves::measure(rows, m);
      for (std::size_t i = 0; i < rows.size(); ++i)
        ui::panels::moves::pair_next(pairs, i, rows[i].color);
      for (auto& r : rows) {
        if (r.shape_name)
          r.shape_name_width =
              ui.measure_text(ui::toolkit::FontRole::Body, *r.shape_name).x / ui.zoom();
      }
    }
    measured.push_back(thread_cpu_ms() - m0);
    ui::panels::moves::MovesInput in;
    in.area_id = ui::toolkit::id("moves_bench_area");
    in.row_count = rows.size();
    in.pairs = pairs;
    in.row = [&rows](std::size_t i) -> const ui::panels::moves::MoveRow& { return rows[i]; };
    in.widths = &*widths;
    in.current_row = 500;
    in.board_node = rows[500].node;
    const double c0 = thread_cpu_ms();
    (void)ui::panels::moves::moves_panel_ui(ui, in);
    cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  g.frames(20);
  for (auto _ : state) {
    cpu.clear();
    g.frames(300);
  }
  state.counters["cpu_median_ms"] = median(cpu);
  state.counters["moves"] = 1000;
}
BENCHMARK(BM_Summary300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveControls300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Moves300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Candidates300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Candidates60)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Moves1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
