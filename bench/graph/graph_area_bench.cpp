// The Foresight areas' share of a frame, CPU time of the interface thread, on the reviewed
// 300-move game at move 150 in the advanced layout (a 1500x950 headless window, real fonts):
//
//   FRAME/with      the whole frame with the layout's Foresight Board and Foresight Graph
//   FRAME/without   the same frame with those two areas blank
// The difference is the two areas' share.
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>

#include "app/harness/harness.h"
#include "base/log.h"
#include "docking/tree.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Opened {
  gui_testing::GuiHarness g;
  bool ok = false;
  std::vector<std::pair<docking::AreaKey, docking::Editor>> graphs;
  explicit Opened(gui_testing::GuiOptions o) : g(std::move(o)) {
    const fs::path folder = fs::temp_directory_path() / "tavro-graph-bench";
    fs::create_directories(folder);
    ok = gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300));
    auto& tree = g.app().windows().main_tree();
    for (auto key : tree.leaves())
      if (tree.leaf(key)->editor.kind == docking::EditorKind::graph)
        graphs.emplace_back(key, tree.leaf(key)->editor);
    g.frames(10);
  }
  void show(bool graphs_on) {
    auto& tree = g.app().windows().main_tree();
    for (const auto& [key, editor] : graphs)
      tree.leaf(key)->editor = graphs_on ? editor : docking::Editor{};
    g.frames(30);
  }
};

Opened& opened() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  static Opened opened(o);
  return opened;
}

void BM_Frame(benchmark::State& state) {
  auto& o = opened();
  if (!o.ok) return state.SkipWithError("the record did not open at move 150");
  if (o.graphs.empty()) return state.SkipWithError("the layout has no Foresight area");
  o.show(state.range(0) != 0);
  for (auto _ : state) {
    const double t0 = thread_cpu_us();
    o.g.frame();
    state.SetIterationTime((thread_cpu_us() - t0) / 1e6);
  }
  state.counters["areas"] = state.range(0) != 0 ? static_cast<double>(o.graphs.size()) : 0;
  o.show(true);
}
BENCHMARK(BM_Frame)
    ->Name("FRAME")
    ->Arg(1)
    ->Arg(0)
    ->ArgNames({"with"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
