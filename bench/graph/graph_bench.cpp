// The Foresight map, GUI-free, CPU time: growing it from the stored analysis, merging shared
// moves, carrying the motion records over and one motion step, as one frame of an area does.
//
//   GROW/5/3/2/3     the default options (goal: at most 0.3 ms)
//   GROW/10/5/5/5    the largest counts (goal: at most 2 ms)
// Every position the map reaches has an analysis of 10 candidates with lines of 6 moves, so
// every level is as full as the options allow. The motion steps are the force simulation's
// (the costliest layout: every pair of nodes).
#include <benchmark/benchmark.h>

#include <map>

#include "ui/graph/arrange.h"
#include "ui/graph/graph_tree.h"
#include "ui/graph/motion.h"

using namespace tavro;

namespace {

// An analysis whose 10 candidates depend on the seed, so lines from different positions rarely
// share a move and the map keeps every node the options allow.
review::NodeAnalysis full_analysis(std::uint32_t seed) {
  review::NodeAnalysis a;
  a.completed = true;
  a.root = review::RootInfo{};
  a.root->visits = 1000;
  for (std::uint8_t i = 0; i < 10; ++i) {
    review::Candidate c;
    const std::uint32_t spot = (seed * 2654435761U + i * 37U) % 361U;
    c.move = review::Vertex::at(static_cast<std::uint8_t>(spot % 19),
                                static_cast<std::uint8_t>(spot / 19));
    if (a.candidates.contains(c.move)) continue;
    c.order = i;
    c.visits = 100U - i;
    c.score_lead = -0.05 * i;
    for (std::uint8_t k = 0; k < 6; ++k)
      c.pv.push_back(k == 0 ? c.move
                            : review::Vertex::at(static_cast<std::uint8_t>((spot + 5U * k) % 19),
                                                 static_cast<std::uint8_t>((spot / 7 + k) % 19)));
    a.candidates[c.move] = c;
  }
  return a;
}

void BM_Grow(benchmark::State& state) {
  docking::ForceView o;
  o.first = static_cast<std::uint8_t>(state.range(0));
  o.second = static_cast<std::uint8_t>(state.range(1));
  o.third = static_cast<std::uint8_t>(state.range(2));
  o.line = static_cast<std::uint8_t>(state.range(3));
  o.loss = -10.0F;
  const auto analysis = full_analysis(1);
  // One analysis per position, made on first use (a store lookup in the program).
  std::map<ui::graph::Path, review::NodeAnalysis> store;
  const auto find = [&](const ui::graph::Path& path) {
    auto it = store.find(path);
    if (it == store.end()) {
      std::uint32_t seed = 17;
      for (const auto& s : path) seed = seed * 31U + s.column * 19U + s.row + 1U;
      it = store.emplace(path, full_analysis(seed)).first;
    }
    return &it->second;
  };
  ui::graph::ForesightMotion m;
  std::size_t nodes = 0;
  for (auto _ : state) {
    auto input = ui::graph::input_from(o, false);
    input.root_analysis = &analysis;
    input.lookup = find;
    const auto g = ui::graph::build(input);
    const auto radii = ui::graph::radii(g);
    ui::graph::carry_over(m, g);
    benchmark::DoNotOptimize(ui::graph::step(m, g, radii, {}));
    nodes = g.nodes.size();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_Grow)
    ->Name("GROW")
    ->Args({5, 3, 2, 3})
    ->Args({10, 5, 5, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
