// The area gesture engine as one table: start trees, a fake window geometry table (a main window
// and a pop-out side by side on the screen), the gesture and its modifiers, a pointer path, and
// what the path ends in: the target's text form, the trees afterwards and the undo steps.
#include "docking/gesture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

constexpr Rect MAIN_RECT{{0, 0}, {1000, 600}};
constexpr Rect POP_RECT{{0, 0}, {720, 520}};
constexpr std::uint64_t POP_ID = 7;

enum class Finish { Release, Escape, RightClick, Click };

struct Case {
  std::string name;
  std::string main;
  std::string popout;  // empty: no pop-out
  std::size_t source_leaf = 0;
  GestureMode mode = GestureMode::free;
  bool pointer_drag = true;
  GestureModifiers modifiers;
  std::vector<Vec2> path;  // in the main window's points; the first point is the press
  Finish finish = Finish::Release;
  bool origins = true;  // the windows report their screen places
  std::string target;   // the last frame's target ("" none)
  std::string main_after;
  std::size_t popouts_after = 0;
  std::size_t undo_after = 0;
};

struct World {
  Windows windows;
  LayoutHistory history;
  std::vector<WindowAreas> areas;
  std::vector<WindowGeometry> geometry;

  World(const Case& c) : windows(tree_from_text(c.main)) {
    if (!c.popout.empty())
      windows.popouts().push_back(PopoutWindow{tree_from_text(c.popout), 1200, 100, POP_ID});
    relayout(c.origins);
  }
  void relayout(bool origins) {
    areas.clear();
    geometry.clear();
    areas.push_back(
        {WindowRef::main(), MAIN_RECT, windows.main_tree().leaf_rects(MAIN_RECT).leaves});
    geometry.push_back({WindowRef::main(), WindowRef::main(),
                        origins ? std::optional<Vec2>{Vec2{100, 100}} : std::nullopt, 1.0f,
                        MAIN_RECT});
    for (auto& p : windows.popouts()) {
      const auto w = WindowRef::popout(p.id);
      areas.push_back({w, POP_RECT, p.tree.leaf_rects(POP_RECT).leaves});
      geometry.push_back(
          {w, w, origins ? std::optional<Vec2>{Vec2{1200, 100}} : std::nullopt, 1.0f, POP_RECT});
    }
  }
};

// Runs a case frame by frame the way the source window's pass does.
void run(const Case& c, World& w) {
  GestureState state;
  const AreaGesture gesture{WindowRef::main(), nth_leaf(w.windows.main_tree(), c.source_leaf),
                            c.mode, c.pointer_drag};
  if (c.pointer_drag) {
    state.arm_drag(gesture, c.path.front());
  } else {
    state.armed = gesture;
  }
  std::optional<DropTarget> target;
  for (std::size_t i = 0; i < c.path.size(); ++i) {
    const Vec2 p = c.path[i];
    std::optional<std::pair<WindowRef, Vec2>> under;
    if (c.pointer_drag) {
      under = window_under_pointer(w.geometry, {}, WindowRef::main(), p);
    } else if (MAIN_RECT.contains(p)) {
      under = std::pair{WindowRef::main(), p};
    }
    const std::optional<Vec2> screen =
        c.origins ? std::optional<Vec2>{Vec2{p.x + 100, p.y + 100}} : std::nullopt;
    target = resolve_target(w.windows, w.areas, gesture, under, c.modifiers, screen);
    GestureEvents e;
    e.pointer = p;
    const bool last = i + 1 == c.path.size();
    e.button_down = c.pointer_drag && !(last && c.finish == Finish::Release);
    e.released = last && c.finish == Finish::Release;
    e.escape = last && c.finish == Finish::Escape;
    e.secondary_click = last && c.finish == Finish::RightClick;
    e.clicked = last && c.finish == Finish::Click;
    const auto end = gesture_frame(state, e, target.has_value(), false);
    if (!last) {
      ASSERT_EQ(end, GestureEnd::Going) << c.name << " frame " << i;
      continue;
    }
    EXPECT_FALSE(state.armed) << c.name;
    if (end == GestureEnd::Dropped) apply_drop(w.windows, w.history, gesture, *target);
  }
  EXPECT_EQ(target ? describe(*target) : "", c.target) << c.name;
}

TEST(AreaGesture, Table) {
  const GestureModifiers none{}, shift{true, false}, ctrl{false, true}, both{true, true};
  const std::vector<Case> cases{
      {"plain drag over its source",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {300, 300}, {250, 300}},
       Finish::Release,
       true,
       "",
       "(v 0.5 board chart)"},
      {"plain drag docks beside the other area",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {700, 300}, {990, 300}},
       Finish::Release,
       true,
       "Dock Main 2v1 vertical 0.500 size 498.6",
       "(v 0.5 chart board)",
       0,
       1},
      {"shift near the left edge: a new area left",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {200, 300}, {100, 300}},
       Finish::Release,
       true,
       "Split Main 1v1 vertical new_first 0.201",
       "(v 0.5 (v 0.20056157 board board) chart)",
       0,
       1},
      {"shift in the sibling's strip joins",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {480, 300}, {520, 300}},
       Finish::Release,
       true,
       "Join 2v1 right",
       "board",
       0,
       1},
      {"shift there over a split sibling splits it",
       "(v 0.5 board (h 0.5 chart tree))",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 150}, {480, 150}, {520, 150}},
       Finish::Release,
       true,
       "Split Main 2v1 vertical new_first 0.059",
       "(h 0.5 (v 0.0589651 board chart) tree)",
       0,
       1},
      {"ctrl swaps, the sizes kept",
       "(v 0.3 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       ctrl,
       {{200, 300}, {600, 300}, {800, 300}},
       Finish::Release,
       true,
       "Swap Main 2v1",
       "(v 0.3 chart board)",
       0,
       1},
      {"ctrl+shift pops out at the pointer",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       both,
       {{400, 300}, {350, 250}, {300, 200}},
       Finish::Release,
       true,
       "PopOut at 400,300",
       "(v 0.5 board chart)",
       1,
       1},
      {"the main window's only area onto a pop-out",
       "board",
       "chart",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {1000, 300}, {1300, 300}},
       Finish::Release,
       true,
       "",
       "board",
       1,
       0},
      {"... unless ctrl swaps it",
       "board",
       "chart",
       0,
       GestureMode::free,
       true,
       ctrl,
       {{400, 300}, {1000, 300}, {1300, 300}},
       Finish::Release,
       true,
       "Swap Popout(7) 1v1 across",
       "chart",
       1,
       1},
      {"an area docked into a pop-out",
       "(v 0.5 board chart)",
       "tree",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {1000, 300}, {1300, 150}},
       Finish::Release,
       true,
       "Dock Popout(7) 1v1 vertical new_first 0.502 size 360.0",
       "chart",
       1,
       1},
      {"release within the click distance",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {403, 300}},
       Finish::Release,
       true,
       "Split Main 1v1 vertical 0.808",
       "(v 0.5 board chart)"},
      {"escape cancels",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {200, 300}, {100, 300}},
       Finish::Escape,
       true,
       "Split Main 1v1 vertical new_first 0.201",
       "(v 0.5 board chart)"},
      {"a right click cancels",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::free,
       true,
       shift,
       {{400, 300}, {200, 300}, {100, 300}},
       Finish::RightClick,
       true,
       "Split Main 1v1 vertical new_first 0.201",
       "(v 0.5 board chart)"},
      {"a command gesture stays in its window",
       "(v 0.5 board chart)",
       "tree",
       0,
       GestureMode::free,
       false,
       none,
       {{400, 300}, {1300, 300}},
       Finish::Click,
       true,
       "",
       "(v 0.5 board chart)",
       1,
       0},
      {"Split Left/Right over another area shows nothing",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::split_vertical,
       false,
       none,
       {{700, 300}},
       Finish::Click,
       true,
       "",
       "(v 0.5 board chart)"},
      {"Split Left/Right over its area splits at the pointer",
       "(v 0.5 board chart)",
       "",
       0,
       GestureMode::split_vertical,
       false,
       none,
       {{249.3f, 300}},
       Finish::Click,
       true,
       "Split Main 1v1 vertical new_first 0.500",
       "(v 0.5 (v 0.5 board board) chart)",
       0,
       1},
      {"a window without a screen place is skipped",
       "(v 0.5 board chart)",
       "tree",
       0,
       GestureMode::free,
       true,
       none,
       {{400, 300}, {1000, 300}, {1300, 150}},
       Finish::Release,
       false,
       "",
       "(v 0.5 board chart)",
       1,
       0},
  };
  for (const auto& c : cases) {
    World w(c);
    run(c, w);
    EXPECT_EQ(tree_to_text(w.windows.main_tree()), c.main_after) << c.name;
    EXPECT_EQ(w.windows.popouts().size(), c.popouts_after) << c.name;
    EXPECT_EQ(w.history.undo_size(), c.undo_after) << c.name;
  }
}

TEST(AreaGesture, APopOutOpensAtThePointerLessTwentyFourAndUndoClosesIt) {
  Case c;
  c.main = "(v 0.5 board chart)";
  c.modifiers = {true, true};
  c.path = {{400, 300}, {300, 200}};
  c.target = "PopOut at 400,300";
  World w(c);
  run(c, w);
  ASSERT_EQ(w.windows.popouts().size(), 1U);
  const auto& p = w.windows.popouts().front();
  EXPECT_EQ(p.x, 400.0f - 24.0f);
  EXPECT_EQ(p.y, 300.0f - 24.0f);
  EXPECT_EQ(p.width, 720.0f);
  EXPECT_EQ(p.height, 520.0f);
  EXPECT_EQ(tree_to_text(p.tree), "board");
  auto back = w.history.undo(snapshot(w.windows));
  ASSERT_TRUE(back);
  apply_snapshot(w.windows, std::move(*back));
  EXPECT_TRUE(w.windows.popouts().empty());
}

// Random events over random trees: the trees stay valid, the gesture always ends, and each drop
// is at most one undo step.
TEST(AreaGesture, RandomEventsOverRandomTreesNeverBreakATree) {
  std::mt19937 rng(41);
  const char* trees[] = {"board", "(v 0.5 board chart)", "(h 0.3 (v 0.5 board chart) tree)",
                         "(v 0.2 (h 0.5 board chart) (h 0.7 tree (v 0.5 moves comment)))"};
  std::uniform_real_distribution<float> x(-50, 2000), y(-50, 700);
  std::uniform_int_distribution<int> coin(0, 9);
  for (int round = 0; round < 2000; ++round) {
    Case c;
    c.main = trees[round % 4];
    c.popout = round % 3 == 0 ? "tree" : "";
    World w(c);
    GestureState state;
    const auto leaves = w.windows.main_tree().leaves();
    const AreaGesture g{WindowRef::main(),
                        leaves[static_cast<std::size_t>(coin(rng)) % leaves.size()],
                        static_cast<GestureMode>(coin(rng) % 3), coin(rng) < 7};
    state.arm_drag(g, {x(rng), y(rng)});
    for (int step = 0; step < 50 && state.armed; ++step) {
      const Vec2 p{x(rng), y(rng)};
      const GestureModifiers m{coin(rng) < 3, coin(rng) < 3};
      const auto under = window_under_pointer(w.geometry, {}, WindowRef::main(), p);
      const auto target = resolve_target(w.windows, w.areas, g, under, m, Vec2{p.x, p.y});
      GestureEvents e{
          p, coin(rng) == 0, coin(rng) != 1, coin(rng) == 2, coin(rng) == 3 && step > 40, false, 6};
      const auto before = w.history.undo_size();
      if (gesture_frame(state, e, target.has_value(), false) == GestureEnd::Dropped)
        apply_drop(w.windows, w.history, g, *target);
      EXPECT_LE(w.history.undo_size(), before + 1);
    }
    EXPECT_GE(w.windows.main_tree().leaf_count(), 1U);
    for (const auto k : w.windows.main_tree().leaves())
      EXPECT_TRUE(w.windows.main_tree().is_leaf(k));
  }
}

}  // namespace
}  // namespace tavro::docking
