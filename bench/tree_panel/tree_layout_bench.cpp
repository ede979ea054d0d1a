// The game tree's layout, rebuilt when the tree changed.
//
//   TREE-VIEW/long/N    a main line of N nodes: at most 2 ms for 10,000 and 30 ms for 100,000
//   TREE-VIEW/bushy/N   every node of the main line with a second child, up to N nodes
//   TREE-VIEW/short/N   N/2 variations of two moves each from the root
#include <benchmark/benchmark.h>

#include "app/tree_layout/layout.h"

using namespace tavro;

namespace {

game::Game long_line(std::size_t n) {
  auto g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  auto up = g.root();
  for (std::size_t i = 1; i < n; ++i) up = g.add_child(up, 0, {});
  return g;
}

game::Game bushy(std::size_t n) {
  auto g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  auto up = g.root();
  for (std::size_t i = 1; i + 1 < n; i += 2) {
    const auto next = g.add_child(up, 0, {});
    g.add_child(up, 1, {});
    up = next;
  }
  return g;
}

game::Game short_variations(std::size_t n) {
  auto g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  for (std::size_t i = 1; i + 1 < n; i += 2) {
    const auto k = g.add_child(g.root(), g.node(g.root()).children.size(), {});
    g.add_child(k, 0, {});
  }
  return g;
}

template <game::Game (*Make)(std::size_t)>
void tree_view(benchmark::State& state) {
  const auto g = Make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto l = app::tree_layout::tree_view(g, {});
    benchmark::DoNotOptimize(l.nodes.data());
  }
}

}  // namespace

BENCHMARK(tree_view<long_line>)
    ->Name("TREE-VIEW/long")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(tree_view<bushy>)
    ->Name("TREE-VIEW/bushy")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(tree_view<short_variations>)
    ->Name("TREE-VIEW/short")
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
