#include <benchmark/benchmark.h>

#include "docking/experience.h"
#include "docking/layout_json.h"
#include "docking/tree.h"

namespace {

using namespace tavro::docking;

void BM_ReadStandardLayout(benchmark::State& state) {
  const std::string_view text = standard_layout_text(Experience::advanced);
  for (auto _ : state) {
    auto saved = parse_layout_file(text);
    benchmark::DoNotOptimize(saved);
  }
}
BENCHMARK(BM_ReadStandardLayout);

void BM_WriteStandardLayout(benchmark::State& state) {
  const DockTree tree = standard_layout(Experience::advanced);
  for (auto _ : state) {
    std::string text = layout_file_text("advanced", tree);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WriteStandardLayout);

// A 40-area tree: splits alternate direction, each leaf split in turn.
DockTree forty_areas() {
  DockTree t = DockTree::make(AreaView::of(Editor::of(EditorKind::board)));
  for (int i = 1; i < 40; ++i) {
    auto leaves = t.leaves();
    AreaKey at = leaves[static_cast<std::size_t>(i * 7) % leaves.size()];
    t.split_leaf(at, i % 2 ? SplitDirection::vertical : SplitDirection::horizontal, false, 0.5f);
  }
  return t;
}

void BM_LeafRects40(benchmark::State& state) {
  const DockTree tree = forty_areas();
  const Rect window{{0, 0}, {1920, 1080}};
  for (auto _ : state) {
    TreeRects r = tree.leaf_rects(window);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LeafRects40);

void BM_SameLayoutStandard(benchmark::State& state) {
  const DockTree a = standard_layout(Experience::advanced);
  const DockTree b = standard_layout(Experience::advanced);
  for (auto _ : state) benchmark::DoNotOptimize(same_layout(a, b));
}
BENCHMARK(BM_SameLayoutStandard);

}  // namespace

BENCHMARK_MAIN();
