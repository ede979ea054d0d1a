// What the interface reads of the App once a frame, on the reviewed 300-move game open at move
// 150: the view (references to the App's own members, and small records of them made when asked),
// then the reads a frame starts with: the game and its current node with its analysis, the
// settings, the layout, the notices, the engine's status and the mode. The budget is 20 us.
//
// Usage: tavro_view_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/core/app.h"
#include "app/session/session.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

void BM_ViewOnceAFrame(benchmark::State& state) {
  const auto folder = fs::temp_directory_path() / "tavro-view-bench";
  fs::create_directories(folder);
  gui_testing::GuiOptions o;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300));
  const app::core::App& app = g.client().app();
  for (auto _ : state) {
    const app::core::View& view = app.view();
    const game::NodeKey node = view.current_node();
    const auto& analyses = view.session().store().analyses;
    benchmark::DoNotOptimize(analyses.find(node));
    benchmark::DoNotOptimize(view.game().node(node));
    benchmark::DoNotOptimize(view.settings().display);
    benchmark::DoNotOptimize(view.windows().main_tree());
    benchmark::DoNotOptimize(view.notices());
    benchmark::DoNotOptimize(view.engine().status);
    benchmark::DoNotOptimize(view.modes().mode);
  }
  const auto& view = app.view();
  state.counters["analysed_nodes"] = static_cast<double>(view.session().store().analyses.size());
  fs::remove_all(folder);
}
BENCHMARK(BM_ViewOnceAFrame)->Unit(benchmark::kNanosecond);

}  // namespace
BENCHMARK_MAIN();
