// The Training tab's and the Coach area's figures.
//
//   TRAINING  a frame with the Engine & Model window closed (0), and open on the Training tab of a
//             signed-in account with the output section open over a full log (1): CPU time of the
//             interface thread, median; the tab's cost is the difference.
//   COACH     a steady frame (nothing arriving) of a single Blank area (0) and of a single Coach
//             area (1) over an analysed position with its answer shown.
//   FB300     a frame of the reviewed 300-move game at move 150 in the advanced layout (0), and
//   with
//             its comment area showing the Coach with an answer instead (1): the Coach area's
//             share of the frame is the difference.
//
// Usage: tavro_training_coach_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "app/panels/coach_panel_state.h"
#include "app/training/commands.h"
#include "base/log.h"
#include "docking/tree.h"
#include "engine/log.h"
#include "support/analysed_game.h"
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

void BM_TrainingTab(benchmark::State& state) {
  gui_testing::GuiOptions o = options();
  o.read_text = true;  // the heading is found by its name
  gui_testing::GuiHarness g(o);
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  g.frames_until([&] {
    return !std::holds_alternative<contribute::account_state::Unknown>(
        g.app().view().training().controller->account());
  });
  g.app().apply(app::training::SignIn{"ann", app::training::SecretText("pw")});
  g.frames_until([&] {
    return std::holds_alternative<contribute::account_state::SignedIn>(
        g.app().view().training().controller->account());
  });
  auto log = g.app().view().training().controller->engine_output();
  for (std::size_t i = 0; i < engine::EngineLog::CAPACITY; ++i)
    log->push(i % 3 == 0 ? engine::LogStream::Stderr : engine::LogStream::Stdout,
              "selfplay line " + std::to_string(i) + " with some of KataGo's usual words in it");
  if (state.range(0) == 1) {
    g.app().run_command(app::actions::EngineSetup{4});
    g.frames(3);
    (void)g.click(ui::toolkit::Role::Heading, "KataGo's output");
  }
  g.frames(20);
  for (auto _ : state) state.counters["cpu_median_ms"] = frames_cpu(g);
}
BENCHMARK(BM_TrainingTab)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CoachArea(benchmark::State& state) {
  gui_testing::GuiHarness g(options());
  const char* layout = state.range(0) == 1 ? R"({"editor":"coach"})" : R"({"editor":"blank"})";
  g.harness().startup.settings.ui.layout = *settings::JsonValue::parse(layout);
  g.harness().startup.sgf =
      g.harness().write_file("coach.sgf", "(;GM[1]SZ[19]KM[6.5];B[pd];W[dp];B[pp];W[dd])");
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  const auto& game = g.app().session().game();
  g.app().select_node(game.line_end(game.root()));
  const auto node = g.app().session().current();
  review::NodeAnalysis a;
  a.completed = true;
  g.app().session().store().analyses[node] = a;
  {
    app::panels::coach::CoachPanelState& s = g.app().panels().coach_panel;
    s.state.entries[{node.index, node.version}] = services::coach::CoachEntry{
        1, services::coach::Reply{std::string(600, 'a') + " advice.", "model", "facts"}};
  }
  g.frames(20);
  for (auto _ : state) state.counters["cpu_median_ms"] = frames_cpu(g);
}
BENCHMARK(BM_CoachArea)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CoachFB300(benchmark::State& state) {
  static const auto record = gui_testing::write_analysed_game(
      std::filesystem::temp_directory_path() / "tavro-coach-bench-record", 300);
  gui_testing::GuiHarness g(options());
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  if (!gui_testing::start_on_analysed_game(g, record)) {
    state.SkipWithError("the record did not open");
    return;
  }
  if (state.range(0) == 1) {
    auto& tree = g.app().windows().main_tree();
    for (auto key : tree.leaves()) {
      auto* leaf = tree.leaf(key);
      if (leaf->editor.kind != docking::EditorKind::comment) continue;
      leaf->editor = docking::Editor::of(docking::EditorKind::coach);
      break;
    }
    const auto node = g.app().session().current();
    {
      app::panels::coach::CoachPanelState& s = g.app().panels().coach_panel;
      s.state.entries[{node.index, node.version}] = services::coach::CoachEntry{
          1, services::coach::Reply{std::string(600, 'a') + " advice.", "model", "facts"}};
    }
  }
  g.frames(20);
  for (auto _ : state) state.counters["cpu_median_ms"] = frames_cpu(g);
}
BENCHMARK(BM_CoachFB300)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
