/*
 * Times the dock layout's work without a window: reading and writing the standard layout as text,
 * laying out and comparing trees, finding where a dragged area would land and running one gesture
 * frame. Trees, texts and window rectangles are prepared before each timing loop, so the loops
 * measure only the operation itself. The cases named 40 share one tree builder and one 1920x1080
 * window, so their figures can be compared. Each result goes through DoNotOptimize, without which
 * the compiler could drop the work.
 */
#include <benchmark/benchmark.h>

#include "docking/drop.h"
#include "docking/experience.h"
#include "docking/gesture.h"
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
  // Starting from one area, each split adds one, so the 39 rounds from 1 to 39 give 40.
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

// Where a dragged area would land over 40 areas (a copy of the tree without the source, laid out).
void BM_DockDropTarget40(benchmark::State& state) {
  const DockTree tree = forty_areas();
  const Rect window{{0, 0}, {1920, 1080}};
  const AreaKey source = tree.leaves().front();
  for (auto _ : state) {
    auto d = dock_drop_target(tree, window, source, {1500, 700}, 200, 200);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_DockDropTarget40);

// The gesture engine's work of one frame of a plain corner drag over 40 areas: the window under
// the pointer, the target and the end test.
void BM_GestureFrame40(benchmark::State& state) {
  Windows windows(forty_areas());
  const Rect window{{0, 0}, {1920, 1080}};
  // The rectangles are laid out once here; their cost is what BM_LeafRects40 shows and is not part
  // of a gesture frame.
  const std::vector<WindowAreas> areas{
      {WindowRef::main(), window, windows.main_tree().leaf_rects(window).leaves}};
  const std::vector<WindowGeometry> geometry{
      {WindowRef::main(), WindowRef::main(), Vec2{0, 0}, 1.0f, window}};
  const AreaGesture gesture{WindowRef::main(), windows.main_tree().leaves().front(),
                            GestureMode::free, true};
  for (auto _ : state) {
    // A fresh state is armed each time, so every iteration measures the same step, from the press
    // at (10, 10) to the pointer at (1500, 700), and not a drag already under way.
    GestureState g;
    g.arm_drag(gesture, {10, 10});
    auto under = window_under_pointer(geometry, {}, WindowRef::main(), {1500, 700});
    auto target = resolve_target(windows, areas, gesture, under, {}, std::nullopt);
    GestureEvents e;
    e.pointer = Vec2{1500, 700};
    e.button_down = true;
    benchmark::DoNotOptimize(gesture_frame(g, e, target.has_value(), false));
  }
}
BENCHMARK(BM_GestureFrame40);

void BM_SameLayoutStandard(benchmark::State& state) {
  // Two trees built apart from the same layout leave no difference at which the comparison could
  // stop early.
  const DockTree a = standard_layout(Experience::advanced);
  const DockTree b = standard_layout(Experience::advanced);
  for (auto _ : state) benchmark::DoNotOptimize(same_layout(a, b));
}
BENCHMARK(BM_SameLayoutStandard);

}  // namespace

BENCHMARK_MAIN();
